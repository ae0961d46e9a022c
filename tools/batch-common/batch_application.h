#pragma once

#include <QCoreApplication>

#include <memory>

// The application object of a batch run. Only a command that paints or measures text gets a GUI
// application (offscreen); the others start on the core alone, which loads a fraction of the
// libraries. argc must outlive the application.
std::unique_ptr<QCoreApplication> MakeBatchApplication(int& argc, char** argv, bool paints);
