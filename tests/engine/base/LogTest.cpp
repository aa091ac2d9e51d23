/*
 * Checks that Log escapes control characters, which keeps a message on one line, and leaves
 * letters outside ASCII alone.
 */
#include "support/Stage.h"

namespace engine {
namespace {

TEST(Log, EscapesControlCharactersAndKeepsLetters) {
    const LogRecord log;
    Log("{}", "a\nfault: \x1b[2J\xc2\x9b Дроск");
    EXPECT_EQ(log.lines.at(0), "a\\nfault: \\x1b[2J\\u009b Дроск");
}

}  // namespace
}  // namespace engine
