/*
 * Checks the text that tells why the data folder was refused, in the player's language where the
 * text table can give it. The table is a small enciphered one written to a scratch folder. Where
 * the texts lack the cause or cannot be read, the line carried by the exception itself is the
 * answer.
 */
#include "main/refusal_text.h"

#include <gtest/gtest.h>

#include "data/encryptor.h"
#include "support/scratch_folder.h"

namespace lumenwick {
namespace {

using enum DataFolderRefused::eCause;

TEST(RefusalText, TellsTheCauseInThePlayersLanguageOrTheTerminalsLine) {
  ScratchFolder folder;
  folder.Write("data/text",
               Encryptor::Encrypt("id,en,ko,ja\n"
                                  "datadirrefused,not in {0}: {1},{0} 안 됨: {1},{0} だめ: {1}\n"
                                  "datadirnofile,no file,파일 없음,ファイルなし\n"
                                  "datadirtoolong,{0} > {1},{0} > {1} 바이트,{0} > {1} バイト\n"
                                  "datadirnone,no folder/nset HOME,폴더 없음,フォルダなし\n",
                                  "text"));
  const Assets assets(folder.path());
  DataFolderRefused tooLong(TooLong, "deep", "cannot keep progress in deep: it is too long");
  // The two numbers fill "{0} > {1}" first, and the outcome goes into the sentence around it:
  // "5000 > 424 バイト" follows "deep だめ: ".
  tooLong.length = 5000;
  tooLong.longest = 424;
  const struct {
    DataFolderRefused refused;
    const char* language;
    const char* told;
  } cases[] = {
      {{NoFile, "locked", "cannot keep progress in locked: no file"},
       "ko",
       "locked 안 됨: 파일 없음"},
      {{NoFile, "locked", "cannot keep progress in locked: no file"},
       "fr",
       "not in locked: no file"},
      {tooLong, "ja", "deep だめ: 5000 > 424 バイト"},
      {{None, "", "no folder"}, "en", "no folder\nset HOME"},
      // A cause that the texts lack.
      {{NotAFolder, "file", "cannot keep progress in file: it is not a folder"},
       "ko",
       "cannot keep progress in file: it is not a folder"},
  };
  for (const auto& [refused, language, told] : cases) {
    EXPECT_EQ(RefusalText(refused, assets, language), told) << refused.what();
  }

  const DataFolderRefused refused(NoFile, "locked", "cannot keep progress in locked: no file");
  // The same assets object is used again, so the changed file must be read anew on this call. A
  // file that cannot be deciphered and, below, one that is gone both lead to the exception's own
  // line.
  folder.Write("data/text", "not enciphered");
  EXPECT_EQ(RefusalText(refused, assets, "ko"), refused.what());
  std::filesystem::remove(folder / "data/text");
  EXPECT_EQ(RefusalText(refused, assets, "ko"), refused.what());
}

}  // namespace
}  // namespace lumenwick
