// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The window's toolkit sets the C library's locale to the user's, and a
// Russian one makes printf write "1,500". Every number the program writes
// must come out the same whatever that locale is.

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "base/files.h"
#include "commands/session.h"
#include "commands/test_example.h"
#include "map/plan_model.h"
#include "map/results.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace tessarel {
namespace {

namespace fs = std::filesystem;

// LC_NUMERIC set to a Russian locale for the object's lifetime: the
// system's when it has one, else one compiled into a temporary folder.
class RussianNumbers {
 public:
  RussianNumbers() {
    if (std::setlocale(LC_NUMERIC, "ru_RU.UTF-8")) return;
    compiled_ = fs::temp_directory_path() / ("tessarel-locale-" + std::to_string(::getpid()));
    fs::create_directories(compiled_);
    const std::string command =
        "localedef -i ru_RU -f UTF-8 '" + (compiled_ / "ru_RU.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return;
    ::setenv("LOCPATH", compiled_.c_str(), 1);
    std::setlocale(LC_NUMERIC, "ru_RU.UTF-8");
  }
  ~RussianNumbers() {
    std::setlocale(LC_NUMERIC, "C");
    if (!compiled_.empty()) {
      ::unsetenv("LOCPATH");
      std::error_code ignored;
      fs::remove_all(compiled_, ignored);
    }
  }
  RussianNumbers(const RussianNumbers&) = delete;
  RussianNumbers& operator=(const RussianNumbers&) = delete;

  // True when printf now writes a comma.
  static bool inForce() {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    return std::string(text) == "1,5";
  }

 private:
  fs::path compiled_;
};

struct ExampleRun {
  std::map<std::string, std::string> files;  // every file of the folder, by name
  std::vector<std::string> planTexts;        // heights and descriptions of the plan's marks
};

// A job through the survey and, when it has tasks, the resection, in a
// fresh folder: the test example, or the files of a folder.
ExampleRun jobRun(const std::string& givenFolder = "") {
  test::TempWorkDir dir;
  test::RecordingUi ui;
  Session session{ui};
  if (givenFolder.empty()) {
    files::saveLines("ObCat.txt", guide::testCatalog());
    files::saveLines("PluzLeicaDat.txt", guide::testFieldFile());
    files::saveLines("OluzLeicaDat.txt", guide::testTaskFile());
  } else {
    for (const auto& entry : fs::directory_iterator(givenFolder))
      fs::copy_file(entry.path(), entry.path().filename());
  }
  session.fMain.FileNameEdit1.text = "ObCat.txt";
  session.fMain.FileNameEdit2.text = "PluzLeicaDat.txt";
  const bool tasks = fs::exists("OluzLeicaDat.txt");
  if (tasks) session.fMain.FileNameEdit3.text = "OluzLeicaDat.txt";
  session.click(session.fMain.Button3);
  if (tasks) session.click(session.fMain.Button16);

  ExampleRun run;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    if (entry.is_regular_file()) run.files[entry.path().filename().string()] = test::slurp(entry.path().string());
  const map::PlanModel model(map::readResults());
  for (std::size_t i = 0; i < model.marks().size(); ++i) {
    run.planTexts.push_back(model.heightText(model.marks()[i]));
    run.planTexts.push_back(model.describe(i));
  }
  return run;
}

// The test example (listings, lists, statements, control report, the plan's
// texts) and free stations, whose adjustment the control report writes with
// angles of its own.
TEST(NumberLocale, TheJobsComeOutTheSameUnderARussianLocale) {
  for (const std::string& given : {std::string(), std::string(TESSAREL_FREE_STATION_CASE)}) {
    SCOPED_TRACE(given.empty() ? "the test example" : given);
    const ExampleRun plain = jobRun(given);
    ASSERT_TRUE(plain.files.count("Kontrol"));
    ASSERT_FALSE(plain.planTexts.empty());

    ExampleRun underRussian;
    {
      const RussianNumbers russian;
      if (!RussianNumbers::inForce()) GTEST_SKIP() << "no Russian locale here and localedef could not make one";
      underRussian = jobRun(given);
    }
    ASSERT_EQ(underRussian.files.size(), plain.files.size());
    for (const auto& [name, bytes] : plain.files) EXPECT_EQ(underRussian.files.at(name), bytes) << name;
    EXPECT_EQ(underRussian.planTexts, plain.planTexts);
  }
}

}  // namespace
}  // namespace tessarel
