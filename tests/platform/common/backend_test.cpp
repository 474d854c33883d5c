/*
 * Checks which row of a back end table is chosen for given options, and that the table built into
 * this program is usable. The choice is first tried on small hand-made tables, where the row order
 * and the names are known. The same function then runs on the real table, whose rows depend on the
 * build.
 */
#include "common/backend.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace {

using eng::platform::Backend;
using eng::platform::Options;

// Only fills the run pointer of the hand-made rows; choosing a row never calls it.
int runNothing(eng::Application&, const Options&) {
  return 0;
}

Options withHeadless(bool headless) {
  Options options;
  options.headless = headless;
  return options;
}

// Without the headless option the first row wins, whatever its name. With it only a row named
// "headless" will do: the web-only table gives null rather than falling back to its first row, and
// so does an empty table.
TEST(BackendTable, ChoosesTheFirstRowUnlessTheOptionsNameOne) {
  const Backend desktopFirst[] = {{"desktop", &runNothing}, {"headless", &runNothing}};
  const Backend headlessOnly[] = {{"headless", &runNothing}};
  const Backend webOnly[] = {{"web", &runNothing}};
  struct Case {
    std::span<const Backend> table;
    bool headless;
    const char* want;  // nullptr: no row fits
  };
  const Case cases[] = {
      {desktopFirst, false, "desktop"},
      {desktopFirst, true, "headless"},
      {headlessOnly, false, "headless"},
      {headlessOnly, true, "headless"},
      {webOnly, false, "web"},
      {webOnly, true, nullptr},
      {{}, false, nullptr},
  };
  for (const Case& c : cases) {
    const Backend* got = eng::platform::chooseBackend(c.table, withHeadless(c.headless));
    if (!c.want) {
      EXPECT_EQ(got, nullptr);
    } else {
      ASSERT_NE(got, nullptr) << c.want;
      EXPECT_STREQ(got->name, c.want);
    }
  }
}

TEST(BackendTable, ThisBuildHasTheHeadlessBackEndAndNoNameTwice) {
  std::set<std::string> names;
  for (const Backend& row : eng::platform::backends()) {
    // insert() reports false for a name already in the set, which is how a duplicate shows up.
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_NE(row.run, nullptr) << row.name;
  }
  EXPECT_TRUE(names.count("headless"));
  const Backend* chosen =
      eng::platform::chooseBackend(eng::platform::backends(), withHeadless(true));
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(std::string_view(chosen->name), "headless");
}

}  // namespace
