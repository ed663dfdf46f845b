#pragma once

#include <memory>

#include <QObject>

// The test classes of the main window, one per group of behaviour; the test
// program runs the one named on its command line.
std::unique_ptr<QObject> MakeBrewRunTest();
std::unique_ptr<QObject> MakeRestEditingTest();
std::unique_ptr<QObject> MakeOutputsAndDeviceTest();
std::unique_ptr<QObject> MakeSettingsInWindowTest();
std::unique_ptr<QObject> MakeWindowLayoutTest();
std::unique_ptr<QObject> MakeRenderingTest();
std::unique_ptr<QObject> MakeGermanDialogsTest();
std::unique_ptr<QObject> MakeKettleProfileWindowTest();
