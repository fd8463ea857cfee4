// The toolkit's floor: an empty window of the calculator's size and caption.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Vornalt"));
    window.setFixedSize(647, 616);
    window.show();
    return app.exec();
}
