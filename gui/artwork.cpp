#include "artwork.h"

#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QPainter>
#include <QResource>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace kestrel {

namespace {

// A picture read as the type its name says: a file of unknown type has Qt load every
// image plugin to ask each whether it is theirs. An `.rgba` resource is raw pixels of a
// square `side` pixels wide: red, green, blue and alpha, row by row.
QImage ReadPicture(const QString& file, int side) {
    if (file.endsWith(QLatin1String(".rgba"))) {
        // A resource's bytes as they are, or unpacked once: no copy through a file.
        const QResource resource(file);
        const QByteArray pixels = resource.uncompressedData();
        if (pixels.size() != static_cast<qsizetype>(side) * side * 4)
            return {};
        return QImage(reinterpret_cast<const uchar*>(pixels.constData()), side, side, side * 4,
                      QImage::Format_RGBA8888)
            .copy();
    }
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QPixmap ArtworkPixmap(const QString& resource, QSize size, const QWidget* shownOn) {
    // QPixmap(resource) reads the 1x file alone and leaves it soft at 200 %; QIcon finds
    // the @2x file beside it and scales the nearest one down to the screen's ratio.
    const qreal ratio = shownOn ? shownOn->devicePixelRatioF() : 1.0;
    // Where the screen takes one of the two pictures as it is, as on most, that one is
    // read alone: QIcon decodes both to choose.
    if (ratio == 1.0 || ratio == 2.0) {
        QString file = resource;
        if (ratio == 2.0)
            file.insert(file.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        if (reader.size() == size * ratio) {
            QPixmap pixmap = QPixmap::fromImage(reader.read());
            if (!pixmap.isNull()) {
                pixmap.setDevicePixelRatio(ratio);
                return pixmap;
            }
        }
    }
    return QIcon(resource).pixmap(size, ratio);
}

namespace {

class LazyFileEngine final : public QIconEngine {
  public:
    explicit LazyFileEngine(QMap<int, QString> files) : files_(std::move(files)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int chosen = Chosen(size);
        if (chosen == 0)
            return {};
        QPixmap& decoded = decoded_[chosen];
        if (decoded.isNull())
            decoded = QPixmap::fromImage(ReadPicture(files_.value(chosen), chosen));
        const QSize fitted = actualSize(size, QIcon::Normal, QIcon::Off);
        return decoded.size() == fitted
                   ? decoded
                   : decoded.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    // The chosen file's size, no larger than asked for.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int chosen = Chosen(size);
        return chosen == 0 ? QSize() : QSize(chosen, chosen).boundedTo(size);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : files_.keys())
            sizes.append(QSize(size, size));
        return sizes;
    }
    QIconEngine* clone() const override { return new LazyFileEngine(*this); }
    QString key() const override { return QStringLiteral("KestrelLazyFile"); }
    bool isNull() override { return files_.isEmpty(); }

  private:
    // The smallest file at least as large as asked for, else the largest.
    int Chosen(const QSize& size) const {
        const int wanted = std::max(size.width(), size.height());
        const auto at = files_.lowerBound(wanted);
        return at != files_.end() ? at.key() : files_.isEmpty() ? 0 : files_.lastKey();
    }

    QMap<int, QString> files_;
    QMap<int, QPixmap> decoded_;
};

} // namespace

QIcon LazyIcon(const QString& pattern, const QList<int>& sizes) {
    QMap<int, QString> files;
    for (const int size : sizes) {
        const QString file = pattern.arg(size);
        if (QFile::exists(file))
            files.insert(size, file);
    }
    return QIcon(new LazyFileEngine(std::move(files)));
}

} // namespace kestrel
