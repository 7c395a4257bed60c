// The least that a Qt Quick program on the software renderer can do: a window that shows one picture. baize-bench
// starts it beside the real program to tell how much of the start-up is the toolkit's own.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <iostream>

int main(int argc, char** argv) {
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  qputenv("QT_XCB_GL_INTEGRATION", "none");
  const QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: baize-floor PICTURE\n";
    return EXIT_FAILURE;
  }
  QQuickView view;
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  QQmlComponent component(view.engine());
  component.setData("import QtQuick\nImage { fillMode: Image.PreserveAspectCrop }", {});
  auto* picture = qobject_cast<QQuickItem*>(component.create());
  if (picture == nullptr) {
    std::cerr << qPrintable(component.errorString());
    return EXIT_FAILURE;
  }
  picture->setProperty("source", QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
  view.setContent({}, &component, picture);
  view.resize(1280, 800);
  view.show();
  return QGuiApplication::exec();
}
