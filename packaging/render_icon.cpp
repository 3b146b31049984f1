// Build tool: renders the application's SVG icon to a square PNG of one size.

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

// Loads the SVG, paints it over a transparent square image and saves that as PNG; a failure at any
// step prints one line and ends with a failing exit code.
int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ICON.svg SIZE OUTPUT.png\n", argv[0]);
        return EXIT_FAILURE;
    }
    const QString svgPath = QString::fromLocal8Bit(argv[1]);
    const int size = std::atoi(argv[2]);
    const QString pngPath = QString::fromLocal8Bit(argv[3]);

    QSvgRenderer renderer(svgPath);
    // atoi gives 0 for text that does not begin with a number, so such a size is refused here too.
    if (!renderer.isValid() || size <= 0) {
        std::fprintf(stderr, "cannot render %s at size %s\n", argv[1], argv[2]);
        return EXIT_FAILURE;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter);
    painter.end();

    if (!image.save(pngPath, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
