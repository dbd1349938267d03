#pragma once

class QObject;

// Runs the test object as QTest::qExec does, except that a message logged on a thread other than
// the application's reaches QtTest's log on the application's thread, in the order it was logged.
// QtTest names the test function and data row of each message without a lock and frees a row's
// name as the row ends: a worker thread logging just then read freed memory.
int runTests(QObject* test, int argc, char** argv);
