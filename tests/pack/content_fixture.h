// A small content folder of a test's own, and the assets built from it.
#pragma once

#include <gmock/gmock.h>

#include "engine/temporary_folder.h"
#include "pack/build.h"
#include "pack/data/cross_check.h"
#include "support/sample_data.h"

namespace lumenwick::pack {

class ContentFixture : public testing::Test {
 protected:
  ContentFixture() {
    Write("art/palette.css", ".red { fill: #f00; }");
    for (const auto& [name, text] : SampleTables()) Write("tables/" + name + ".csv", text);
  }

  fs::path Content() const { return _scratch / "content"; }
  fs::path Assets() const { return _scratch / "assets"; }

  void Write(const fs::path& file, std::string_view text) { WriteFile(Content() / file, text); }

  void WriteDrawing(const fs::path& file, int width, int height, const std::string& body) {
    Write(file,
          R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude" )"
          "width='" +
              std::to_string(width) + "' height='" + std::to_string(height) + "'>" + body +
              "</svg>");
  }

  // Returns the problems, with their paths from the content folder.
  std::vector<std::string> Pack() {
    Problems problems;
    const Plan plan = PlanContent(Content(), problems);
    CrossCheck(plan, problems);
    _made = Build(plan, Assets(), {}, problems);
    std::vector<std::string> lines = problems.Lines();
    for (std::string& line : lines) line.erase(0, Content().string().size() + 1);
    return lines;
  }

  // The files that a build without problems makes.
  std::vector<std::string> Rebuild() {
    EXPECT_THAT(Pack(), testing::IsEmpty());
    return _made;
  }

 private:
  TemporaryFolder _scratch;
  std::vector<std::string> _made;
};

}  // namespace lumenwick::pack
