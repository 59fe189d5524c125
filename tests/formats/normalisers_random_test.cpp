// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The three normalisers on randomised files, valid and broken: random
// bytes, decimal commas, short rows, missing separators, CR-only and LF
// line ends, tabs, long and non-ASCII names. Whatever the input, a command
// ends (no crash, no hang); when it reports an error the user's file is byte
// for byte as it was; when it succeeds, a second run changes nothing.
//
// The seed is fixed, so a failure repeats; the trace shows the input.

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/errors.h"
#include "commands/session.h"
#include "formats/catalog.h"
#include "formats/field_file.h"
#include "formats/task_file.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace tessarel {
namespace {

using Lines = std::vector<std::string>;

class Generator {
 public:
  explicit Generator(unsigned seed) : rng_(seed) {}

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(int percent) { return below(100) < percent; }
  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
  }

  // Numbers of the forms the files hold, negative ones that round to a minus
  // zero among them.
  std::string number() {
    switch (below(7)) {
      case 0:
        return std::to_string(below(400));
      case 1:
        return std::to_string(below(1000)) + "." + std::to_string(below(1000));
      case 2:
        return std::to_string(below(60)) + "." + std::to_string(below(10));
      case 3:
        return std::to_string(5000000 + below(5000000)) + "." + std::to_string(below(100));
      case 4:
        return "-" + std::to_string(below(500)) + pick<std::string>({"", ".0004", ".4", ".25"});
      case 5:
        return pick<std::string>({"1e3", "2.5E2", "0.0625", "1.0005", "99.9995", "007", ".5", "+3"});
      default:
        return std::to_string(below(100000)) + ".5";
    }
  }

  std::string name() {
    switch (below(8)) {
      case 0:
        return "T" + std::to_string(below(100));
      case 1:
        return std::to_string(below(1000));  // names made of digits
      case 2:
        return "BazaJKT" + std::to_string(below(10));
      case 3:
        return "LongName" + std::to_string(below(1000));  // more than 8 bytes
      case 4:
        return "\xD0\xA2\xD0\xBE\xD1\x87\xD0\xBA\xD0\xB0";  // non-ASCII
      case 5:
        return "pp" + std::to_string(1111 * (1 + below(5)));
      case 6:
        return "Rp_" + std::to_string(below(10));
      default:
        return "Helen";
    }
  }

  std::string gap() { return pick<std::string>({" ", "  ", "   ", "\t", " \t "}); }

  std::string words(const Lines& items) {
    std::string line = chance(20) ? gap() : "";
    for (std::size_t i = 0; i < items.size(); ++i) line += (i ? gap() : "") + items[i];
    if (chance(20)) line += gap();
    return line;
  }

  std::string numbers(int count) {
    Lines items;
    for (int i = 0; i < count; ++i) items.push_back(number());
    return words(items);
  }

  std::string blank() { return pick<std::string>({"", "", " ", "\t", "  \t"}); }

  Lines catalog() {
    Lines lines{pick<std::string>({"7", "", "  3 ", "abc"})};
    for (int i = below(10); i > 0; --i) {
      if (chance(15)) lines.push_back(blank());
      Lines row;
      if (!chance(10)) row.push_back(name());
      if (chance(10)) row.push_back(name());  // a name of two words
      for (int k = 0; k < 3; ++k) row.push_back(number());
      lines.push_back(words(row));
    }
    return lines;
  }

  Lines fieldFile() {
    Lines lines;
    for (int block = below(4); block >= 0; --block) {
      if (!lines.empty())
        for (int k = 1 + (chance(20) ? below(3) : 0); k > 0; --k) lines.push_back(blank());
      lines.push_back(words({name()}));
      lines.push_back(numbers(4));
      lines.push_back(words({name()}));
      for (int row = below(5); row > 0; --row) lines.push_back(words({name()}) + gap() + numbers(8));
    }
    return lines;
  }

  Lines taskFile() {
    Lines lines;
    for (int task = below(4); task > 0; --task) {
      if (!lines.empty())
        for (int k = 1 + (chance(20) ? below(3) : 0); k > 0; --k) lines.push_back(blank());
      lines.push_back(chance(70) ? words({name(), "0", "0", "0"}) : words({name()}));
      lines.push_back(words({name()}) + gap() + numbers(8));
      lines.push_back(words({name()}) + gap() + numbers(4));
    }
    return lines;
  }

  // Breaks a valid file in the ways users do.
  void corrupt(Lines& lines) {
    for (int n = below(4); n > 0 && !lines.empty(); --n) {
      std::string& line = lines[static_cast<std::size_t>(below(static_cast<int>(lines.size())))];
      const auto at = [&] { return static_cast<std::size_t>(below(static_cast<int>(line.size()))); };
      switch (below(7)) {
        case 0:  // a stray byte; never a sign, see number()
          if (!line.empty()) line[at()] = pick<char>({',', 'x', 'e', '\t', ' ', '\x01', '\xC3', '\xFF', '.', '5'});
          break;
        case 1:
          if (!line.empty()) line.erase(at(), 1);
          break;
        case 2: {  // a word missing
          const auto blankAt = line.rfind(' ');
          if (blankAt != std::string::npos) line.erase(blankAt);
          break;
        }
        case 3:
          lines.erase(lines.begin() + below(static_cast<int>(lines.size())));
          break;
        case 4:
          lines.insert(lines.begin() + below(static_cast<int>(lines.size())), blank());
          break;
        case 5:
          lines.insert(lines.begin() + below(static_cast<int>(lines.size())), line);
          break;
        default:
          line += gap() + pick<std::string>({"12", "x", "1,5", name()});
          break;
      }
    }
  }

  std::string randomBytes() {
    static const std::string alphabet = "0123456789.,eE abcxyzT\t\t\r\n\n\x01\x7F\xC3\xA9\xFF";
    std::string bytes;
    for (int n = below(200); n > 0; --n)
      bytes += alphabet[static_cast<std::size_t>(below(static_cast<int>(alphabet.size())))];
    return bytes;
  }

  std::string bytesOf(const Lines& lines) {
    const std::string end = pick<std::string>({"\r\n", "\n", "\r"});
    const bool mixed = chance(10);
    std::string bytes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      bytes += lines[i];
      if (i + 1 < lines.size() || chance(70)) bytes += mixed ? pick<std::string>({"\r\n", "\n", "\r"}) : end;
    }
    return bytes;
  }

 private:
  std::mt19937 rng_;
};

// One normaliser: its passes over the lines of a file, and its command.
struct Normaliser {
  const char* name;
  // The normalised lines, or the text of the error that stopped the passes.
  std::optional<Lines> (*passes)(const Lines& source, std::string& error);
  Lines (Generator::*generate)();
  Widget MainCommands::*picker;
  Widget MainCommands::*button;
  Widget MainCommands::*pane;
};

template <typename Passes>
std::optional<Lines> attempt(const Lines& source, std::string& error, Passes passes) {
  LineBlock out;
  try {
    passes(UserFile("user.txt", source), out);
  } catch (const ReadError& e) {
    error = e.what();
    return std::nullopt;
  }
  return Lines(out.begin(), out.end());
}

std::optional<Lines> catalogPasses(const Lines& source, std::string& error) {
  return attempt(source, error, [](const UserFile& file, LineBlock& out) {
    catalog::rewritePass(catalog::reversalPass(file.lines()), file, out);
  });
}

std::optional<Lines> fieldFilePasses(const Lines& source, std::string& error) {
  return attempt(source, error, [](const UserFile& file, LineBlock& out) {
    field_file::layoutPass(field_file::markingPass(collapseBlankLines(numberLines(file.lines()))), file, out);
  });
}

std::optional<Lines> taskFilePasses(const Lines& source, std::string& error) {
  return attempt(source, error, [](const UserFile& file, LineBlock& out) {
    task_file::layoutPass(task_file::trimPass(collapseBlankLines(numberLines(file.lines()))), file, out);
  });
}

const Normaliser kCatalog{"catalog",        catalogPasses, &Generator::catalog, &MainCommands::FileNameEdit1,
                          &MainCommands::Button7, &MainCommands::Memo1};
const Normaliser kFieldFile{"field file",           fieldFilePasses,  &Generator::fieldFile,
                            &MainCommands::FileNameEdit2, &MainCommands::Button8, &MainCommands::Memo2};
const Normaliser kTaskFile{"task file",       taskFilePasses, &Generator::taskFile, &MainCommands::FileNameEdit3,
                           &MainCommands::Button14, &MainCommands::Memo4};

std::string randomInput(const Normaliser& normaliser, Generator& g) {
  if (g.chance(5)) return g.randomBytes();
  Lines lines = (g.*normaliser.generate)();
  if (g.chance(60)) g.corrupt(lines);
  return g.bytesOf(lines);
}

// Many inputs through the passes in memory: an error is a read error or a
// refusal, and normalised lines normalise to themselves.
void runPasses(const Normaliser& normaliser, unsigned seed, int runs) {
  Generator g(seed);
  int succeeded = 0;
  for (int run = 0; run < runs; ++run) {
    const std::string input = randomInput(normaliser, g);
    SCOPED_TRACE(testing::Message() << normaliser.name << " run " << run << ", input:\n" << input);
    std::string error;
    const auto once = normaliser.passes(files::splitLines(input), error);
    if (!once) {
      ASSERT_TRUE(error.starts_with("Строка ") || error.starts_with("Файл ") ||
                  error.starts_with("Ошибка чтения числа"))
          << error;
      continue;
    }
    ++succeeded;
    const auto twice = normaliser.passes(*once, error);
    ASSERT_TRUE(twice) << error;
    ASSERT_EQ(*twice, *once);
  }
  // Both roads are taken often.
  EXPECT_GT(succeeded, runs / 5);
  EXPECT_LT(succeeded, runs - runs / 10);
}

// Fewer inputs through the command itself, with the files on disk: after an
// error the user's file is byte for byte as it was; after a success a second
// run changes neither the file nor the pane.
void runCommand(const Normaliser& normaliser, unsigned seed, int runs) {
  test::TempWorkDir dir;
  test::RecordingUi ui;
  Session session(ui);
  MainCommands& w = session.fMain;
  Generator g(seed);
  for (int run = 0; run < runs; ++run) {
    const std::string input = randomInput(normaliser, g);
    SCOPED_TRACE(testing::Message() << normaliser.name << " run " << run << ", input:\n" << input);
    test::spit("user.txt", input);
    (w.*normaliser.picker).text = "user.txt";
    session.click(w.*normaliser.button);
    const auto events = ui.take();
    if (!events.empty()) {
      ASSERT_EQ(events.size(), 1u);
      ASSERT_EQ(test::slurp("user.txt"), input) << events[0];
      continue;
    }
    const std::string once = test::slurp("user.txt");
    const LineBlock pane = (w.*normaliser.pane).lines;
    session.click(w.*normaliser.button);
    ASSERT_EQ(ui.take(), std::vector<std::string>{});
    ASSERT_EQ(test::slurp("user.txt"), once);
    ASSERT_EQ((w.*normaliser.pane).lines, pane);
  }
}

// Every file the commands write is replaced through a temporary file; on a
// disk file system that costs milliseconds, so the commands get fewer runs.
constexpr int kPassRuns = 4000;
constexpr int kCommandRuns = 60;

TEST(NormalisersRandomised, Catalog) {
  runPasses(kCatalog, 2015, kPassRuns);
  runCommand(kCatalog, 2016, kCommandRuns);
}

TEST(NormalisersRandomised, FieldFile) {
  runPasses(kFieldFile, 210, kPassRuns);
  runCommand(kFieldFile, 211, kCommandRuns);
}

TEST(NormalisersRandomised, TaskFile) {
  runPasses(kTaskFile, 635246, kPassRuns);
  runCommand(kTaskFile, 635247, kCommandRuns);
}

}  // namespace
}  // namespace tessarel
