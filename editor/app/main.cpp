// Tessaro2: the stage editor.  Works in the folder that holds the data set
// (the current one, or "run" beside the program); a stage file named on the
// command line is opened at start.
#include <filesystem>

#include <QApplication>

#include "editor/app/tessaro_app.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName("Tessaro2");
    const std::string current = std::filesystem::current_path().string();
    QStringList arguments = app.arguments();
    arguments.removeFirst();
    CTessaroApp tessaro;
    if (!tessaro.InitInstance(arguments, current,
                              QCoreApplication::applicationDirPath().toStdString()))
        return 1;
    const int code = app.exec();
    tessaro.ExitInstance();
    return code;
}
