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
  Resources texts;
  try {
    const std::optional<std::string> cipher = assets.Load(kTexts);
    const std::optional<std::string> plain =
        cipher ? Encryptor::Decrypt(*cipher, "text") : std::nullopt;
    if (!plain) return refused.what();
    texts.ReadTextData(DataText::Of(kTexts, *plain));
  } catch (const FatalError&) {
    return refused.what();
  }
  const int spoken = SystemRoot::LanguageOf(language);
  const auto text = [&](std::string_view id) -> const std::string& {
    return texts.LocalText(id, spoken);
  };
  if (refused.cause == None)
    return text("datadirnone").empty() ? refused.what() : text("datadirnone");
  const std::string cause = Format(text(CauseOf(refused.cause)), refused.length, refused.longest);
  const std::string whole = Format(text("datadirrefused"), refused.folder.string(), cause);
  return cause.empty() || whole.empty() ? refused.what() : whole;
}

}  // namespace lumenwick
