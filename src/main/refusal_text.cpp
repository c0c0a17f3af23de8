/*
 * Decrypts the localized texts, picks the sentence for the cause of the refusal and fills in its
 * details. A missing asset, a failed decryption, a FatalError while reading or an empty text all
 * fall back to refused.what(), so the player still learns of the refusal itself.
 */
#include "main/refusal_text.h"

#include <utility>

#include "app/format.h"
#include "app/resource_mgr.h"
#include "app/system_root.h"
#include "data/encryptor.h"

namespace lumenwick {
namespace {

using enum DataFolderRefused::eCause;

// The sentence of each cause, which follows the one that names the folder.
constexpr std::pair<DataFolderRefused::eCause, std::string_view> kCauses[] = {
    {NotAFolder, "datadirnotafolder"}, {CannotBeMade, "datadircannotbemade"},
    {NoFile, "datadirnofile"},         {Unfollowed, "datadirunfollowed"},
    {TooLong, "datadirtoolong"},
};

// None has no entry in the table, since RefusalText deals with it before it asks here.
std::string_view CauseOf(DataFolderRefused::eCause cause) {
  for (const auto& [kind, text] : kCauses) {
    if (kind == cause) return text;
  }
  return "";
}

}  // namespace

std::string RefusalText(const DataFolderRefused& refused, const Assets& assets,
                        std::string_view language) {
  constexpr std::string_view kTexts = "data/text";
  constexpr std::string_view kPassword = "text";  // an asset's name, as for every data text
  Resources texts;
  try {
    const std::optional<std::string> cipher = assets.Load(kTexts);
    const std::optional<std::string> plain =
        cipher ? Encryptor::Decrypt(*cipher, kPassword) : std::nullopt;
    if (!plain) return refused.what();
    texts.ReadTextData(DataText::Of(kTexts, *plain));
  } catch (const FatalError&) {
    return refused.what();
  }

  const int spoken = SystemRoot::LanguageOf(language);
  // This cause has a whole sentence of its own, used as it stands, with no folder or lengths
  // filled in.
  if (refused.cause == None) {
    const std::string& told = texts.LocalText("datadirnone", spoken);
    return told.empty() ? refused.what() : told;
  }
  const std::string& cause = texts.LocalText(CauseOf(refused.cause), spoken);
  const std::string& sentence = texts.LocalText("datadirrefused", spoken);
  if (cause.empty() || sentence.empty()) return refused.what();
  // The inner Format runs first, and its result is the second argument of the outer sentence,
  // after the folder. Every cause is handed both lengths, whether or not it is about length.
  return Format(sentence, refused.folder.string(), Format(cause, refused.length, refused.longest));
}

}  // namespace lumenwick
