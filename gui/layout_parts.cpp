#include "layout_parts.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleOption>

#include <algorithm>

namespace kestrel {
namespace {

// Fusion's frame picture: its border, and inside it one translucent pixel, the same
// everywhere, which the style stretches over the frame's whole inside. `inside` is that
// pixel as the raster engine blends it (premultiplied), when the picture is so made.
struct FramePicture {
    static constexpr int kBorder = 6; // the picture's border, as the style draws it
    bool uniform = false;
    QRgb inside = 0;
};

const FramePicture& FusionFramePicture() {
    static const FramePicture picture = [] {
        FramePicture read;
        const QImage image =
            QPixmap(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"))
                .toImage()
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const int border = FramePicture::kBorder;
        if (image.width() <= 2 * border || image.height() <= 2 * border)
            return read;
        read.inside = reinterpret_cast<const QRgb*>(image.constScanLine(border))[border];
        for (int y = border; y < image.height() - border; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = border; x < image.width() - border; ++x) {
                if (row[x] != read.inside)
                    return read;
            }
        }
        read.uniform = true;
        return read;
    }();
    return picture;
}

// Blends the frame's inside pixel over `part` from an image of it as large, unstretched.
void BlendInside(QPainter* painter, const QRect& part, QRgb inside) {
    static QImage filled;
    if (filled.width() < part.width() || filled.height() < part.height()) {
        filled = QImage(part.size().expandedTo(filled.size()), QImage::Format_ARGB32_Premultiplied);
        filled.fill(inside);
    }
    painter->drawImage(part.topLeft(), filled, QRect(QPoint(0, 0), part.size()));
}

// Fusion draws a frame by stretching that small picture over the whole frame, and
// blending the stretched picture pixel by pixel cost more than the rest of the window's
// painting. Over more than 96 rows at once, besides, Qt's raster engine hands the
// blending to a pool of threads, and starting that pool at the first frame painted took
// longer than all the frames' drawing. So a frame is drawn in bands of fewer rows, in
// this thread; and the part that is surely inside the border (below the title, which
// the border's top runs through) is left out of the picture's drawing and blended from
// the unstretched pixel instead. Every pixel comes out the same.
class BandedFrameStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameGroupBox ||
            painter->deviceTransform().type() > QTransform::TxTranslate) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        constexpr int kBandRows = 64;
        const QRect all = option->rect;
        const FramePicture& picture = FusionFramePicture();
        const int border = FramePicture::kBorder;
        const int title = std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                                   option->fontMetrics.height()) +
                          kTitleGap;
        const QRect inside = picture.uniform
                                 ? all.adjusted(border, title + border, -border, -border)
                                 : QRect();
        for (int top = all.top(); top <= all.bottom(); top += kBandRows) {
            const QRect band(all.left(), top, all.width(), kBandRows);
            const QRect part = inside & band;
            painter->save();
            if (part.isEmpty())
                painter->setClipRect(band, Qt::IntersectClip);
            else
                painter->setClipRegion(QRegion(band).subtracted(QRegion(part)), Qt::IntersectClip);
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            painter->restore();
            if (!part.isEmpty())
                BlendInside(painter, part, picture.inside);
        }
    }

  private:
    // How far below the title's height Fusion's frame may start.
    static constexpr int kTitleGap = 3;
};

// Only for Fusion, whose frame is that picture; one for all frames, ended with the
// application.
QStyle* FrameStyle() {
    static QPointer<QStyle> banded;
    const QString name = QApplication::style()->name();
    if (name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return nullptr;
    if (!banded) {
        banded = new BandedFrameStyle(name);
        banded->setParent(qApp);
    }
    return banded;
}

} // namespace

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

void KeepInsideParent(QWidget* widget) {
    const QRect inside = widget->geometry() & widget->parentWidget()->rect();
    if (inside != widget->geometry())
        widget->setGeometry(inside);
}

} // namespace kestrel
