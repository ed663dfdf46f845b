#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <QApplication>
#include <QTest>

#include "WindowTestGroups.h"

namespace {

struct Group {
    const char* name;
    std::unique_ptr<QObject> (*make)();
};

const Group kGroups[] = {
    {"BrewRun", MakeBrewRunTest},
    {"RestEditing", MakeRestEditingTest},
    {"OutputsAndDevice", MakeOutputsAndDeviceTest},
    {"SettingsInWindow", MakeSettingsInWindowTest},
    {"WindowLayout", MakeWindowLayoutTest},
    {"Rendering", MakeRenderingTest},
    {"GermanDialogs", MakeGermanDialogsTest},
    {"KettleProfile", MakeKettleProfileWindowTest},
};

int Usage(std::FILE* to) {
    std::fputs("usage: main_window_tests GROUP [QtTest options and test functions]\n"
               "Runs one group of the main window's tests; -help after the group lists QtTest's options.\n"
               "Groups:",
               to);
    for (const Group& group : kGroups) {
        std::fprintf(to, " %s", group.name);
    }
    std::fputs("\n", to);
    return to == stdout ? 0 : 2;
}

} // namespace

// One group per run (Tests.cmake gives each its own ctest entry): its
// initTestCase checks the C library's German "3,5" before it sets the German
// desktop up, which holds for the rest of the process, as in the program.
int main(int argc, char** argv) {
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        return Usage(stdout);
    }
    const Group* chosen = nullptr;
    for (const Group& group : kGroups) {
        if (argc >= 2 && std::strcmp(argv[1], group.name) == 0) {
            chosen = &group;
        }
    }
    if (chosen == nullptr) {
        return Usage(stderr);
    }
    // QtTest reads the program's name and then its own arguments, without
    // the group's name; the list ends in a null pointer, as argv does.
    std::vector<char*> testArgs{argv[0]};
    testArgs.insert(testArgs.end(), argv + 2, argv + argc + 1);
    int testArgc = static_cast<int>(testArgs.size()) - 1;
    QApplication application(testArgc, testArgs.data());
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    const std::unique_ptr<QObject> tests = chosen->make();
    return QTest::qExec(tests.get(), testArgc, testArgs.data());
}
