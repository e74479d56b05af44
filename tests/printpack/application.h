#pragma once
// The one QApplication of a test program, made on first use and kept to
// the program's end (Qt's own objects go with it).

#include <QApplication>

inline QApplication& Application() {
    static int argc = 1;
    static char nom[] = "test";
    static char* argv[] = {nom, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
