#pragma once

// A write into a pipe or socket whose reader has gone fails with EPIPE instead of ending this
// program with SIGPIPE: the terminal a user started it from may be closed, a logger it is piped
// into may end, and its next log line must not take it down. Called first thing in main(), before
// any thread or log line. Every child goes back to the default action as it starts (ChildStart),
// so a tool writing into a closed pipe still ends as it would from a shell.
namespace BrokenPipes {

void ignore();

} // namespace BrokenPipes
