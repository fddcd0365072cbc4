#include "layout_parts.h"

#include <QApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace kestrel {
namespace {

// Fusion draws a frame by stretching a small picture over it: a border, and inside it
// one translucent pixel, the same everywhere. Three costs of that are avoided here, every
// pixel coming out the same (artwork_test compares the frames with the style's own):
// - the style reads its picture as a file of unknown type, which has Qt load every
//   image plugin to ask each about it; here it is read once, as the PNG it is;
// - blending the picture stretched over the frame's inside was most of the window's
//   painting; there the one pixel is blended from an unstretched image of it;
// - over more than 96 rows at once Qt's raster engine hands the blending to a pool of
//   threads, and starting that pool at the first frame painted took longer than all
//   the frames' drawing; so a frame is drawn in bands of fewer rows, in this thread.
class BandedFrameStyle : public QProxyStyle {
  public:
    explicit BandedFrameStyle(const QString& base) : QProxyStyle(base) {
        QImageReader reader(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"),
            "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.width() <= 2 * kBorder || image.height() <= 2 * kBorder)
            return;
        picture_ = QPixmap::fromImage(image);
        const QImage premultiplied =
            picture_.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        inside_ = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(kBorder))[kBorder];
        for (int y = kBorder; y < image.height() - kBorder; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
            for (int x = kBorder; x < image.width() - kBorder; ++x) {
                if (row[x] != inside_) {
                    picture_ = QPixmap();
                    return;
                }
            }
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameGroupBox ||
            painter->deviceTransform().type() > QTransform::TxTranslate) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        if (picture_.isNull()) {
            for (int top = option->rect.top(); top <= option->rect.bottom(); top += kBandRows)
                drawClipped(
                    QRect(option->rect.left(), top, option->rect.width(), kBandRows),
                    [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); }, painter);
            return;
        }
        // Where the style puts the frame: below the title, or a little below the top.
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const int topMargin =
            box && !box->isCheckable() && box->title().isEmpty()
                ? kTitleGap
                : std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                           option->fontMetrics.height()) +
                      kTitleGap;
        const QRect frame = option->rect.adjusted(0, topMargin, 0, 0);
        const auto draw = [&] {
            qDrawBorderPixmap(painter, frame, QMargins(kBorder, kBorder, kBorder, kBorder),
                              picture_);
        };
        const QRect inside = frame.adjusted(kBorder, kBorder, -kBorder, -kBorder);
        if (inside.isEmpty()) {
            drawClipped(frame, draw, painter);
            return;
        }
        drawClipped(QRect(frame.left(), frame.top(), frame.width(), kBorder), draw, painter);
        for (int top = inside.top(); top <= inside.bottom(); top += kBandRows) {
            const int rows = std::min(kBandRows, inside.bottom() + 1 - top);
            drawClipped(QRect(frame.left(), top, kBorder, rows), draw, painter);
            drawClipped(QRect(inside.right() + 1, top, kBorder, rows), draw, painter);
            blendInside(painter, QRect(inside.left(), top, inside.width(), rows));
        }
        drawClipped(QRect(frame.left(), inside.bottom() + 1, frame.width(), kBorder), draw,
                    painter);
    }

  private:
    static constexpr int kBorder = 6;    // the picture's border, as the style draws it
    static constexpr int kTitleGap = 3;  // the style's room above the frame
    static constexpr int kBandRows = 64; // fewer than the raster engine's threads need

    template <typename Draw>
    static void drawClipped(const QRect& clip, Draw draw, QPainter* painter) {
        painter->save();
        painter->setClipRect(clip, Qt::IntersectClip);
        draw();
        painter->restore();
    }

    // The inside pixel blended over `part` from an unstretched image of it.
    void blendInside(QPainter* painter, const QRect& part) const {
        if (filled_.width() < part.width() || filled_.height() < part.height()) {
            filled_ =
                QImage(part.size().expandedTo(filled_.size()), QImage::Format_ARGB32_Premultiplied);
            filled_.fill(inside_);
        }
        painter->drawImage(part.topLeft(), filled_, QRect(QPoint(0, 0), part.size()));
    }

    QPixmap picture_; // null where the picture is not so made: the style draws it then
    QRgb inside_ = 0; // premultiplied, as the raster engine blends it
    mutable QImage filled_;
};

// Qt's own icon, asked of the style the first time it is drawn or measured.
class DeferredIconEngine final : public QIconEngine {
  public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return made().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return made().pixmap(size / scale, scale, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return made().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return made().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("KestrelDeferred"); }
    bool isNull() override { return false; } // the style's icon is not

  private:
    const QIcon& made() {
        if (make_) {
            icon_ = make_();
            make_ = nullptr;
        }
        return icon_;
    }

    std::function<QIcon()> make_;
    QIcon icon_;
};

// The application's style as it is, but for the icon of a menu bar's overflow button:
// every menu bar builds that button, hidden until its menus no longer fit, and the
// style's icon for it is read from three files of unknown type, which has Qt load every
// image plugin to ask each about them, before the window is first drawn. The same icon
// is made when the button is first drawn or measured.
class DeferredIconStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        const bool rightToLeft =
            option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        QStyle* base = baseStyle();
        return QIcon(new DeferredIconEngine([base, icon, rightToLeft] {
            QStyleOption direction;
            direction.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
            return base->standardIcon(icon, &direction, nullptr);
        }));
    }
};

bool IsFusion(const QStyle* style) {
    return style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// The style the application's widgets are drawn with, under any proxy of ours.
const QStyle* ApplicationStyle() {
    const QStyle* style = QApplication::style();
    if (const auto* deferred = dynamic_cast<const DeferredIconStyle*>(style))
        return deferred->baseStyle();
    return style;
}

// Only for Fusion, whose frame is that picture; one for all frames, ended with the
// application.
QStyle* FrameStyle() {
    static QPointer<QStyle> banded;
    const QStyle* style = ApplicationStyle();
    if (!IsFusion(style))
        return nullptr;
    if (!banded) {
        banded = new BandedFrameStyle(style->name());
        banded->setParent(qApp);
    }
    return banded;
}

} // namespace

void UseDeferredIconStyle() {
    QStyle* style = QApplication::style();
    if (dynamic_cast<DeferredIconStyle*>(style) || !IsFusion(style))
        return;
    // The proxy takes the style over; the application then owns the proxy.
    QApplication::setStyle(new DeferredIconStyle(style));
}

QString Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name), QString::number(index));
}

QGroupBox* AddFrame(QWidget* parent, const QString& name, const QString& caption, int stringId,
                    const QRect& place) {
    auto* frame = Named(new QGroupBox(caption, parent), name, stringId);
    if (QStyle* style = FrameStyle())
        frame->setStyle(style);
    frame->setGeometry(place);
    return frame;
}

QWidget* AddPanel(QWidget* parent, const char* name, const QRect& place) {
    auto* panel = Named(new QWidget(parent), QLatin1String(name));
    panel->setGeometry(place);
    return panel;
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, int stringId,
                 QPoint twips, const TwipScale& px, std::vector<QLabel*>& labels) {
    auto* label = Named(new QLabel(caption, parent), QLatin1String(name), stringId);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->move(px(twips.x()), px(twips.y()));
    labels.push_back(label);
    return label;
}

void FitToText(QLabel* label) {
    // Measured as QLabel measures a plain text that does not wrap, in a box it cannot fill.
    constexpr int kRoom = 2000;
    label->resize(
        label->fontMetrics().boundingRect(QRect(0, 0, kRoom, kRoom), 0, label->text()).size());
}

void KeepInsideParent(QWidget* widget) {
    const QRect inside = widget->geometry() & widget->parentWidget()->rect();
    if (inside != widget->geometry())
        widget->setGeometry(inside);
}

} // namespace kestrel
