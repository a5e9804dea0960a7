#include <QApplication>
#include <QMainWindow>
#include <QScreen>

/// An empty window that fills the screen.
int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QMainWindow window;
    window.resize(window.screen()->availableSize());
    window.show();
    return QApplication::exec();
}
