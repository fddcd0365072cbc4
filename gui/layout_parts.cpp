#include "layout_parts.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace kestrel {
namespace {

// Fusion draws a frame's border by stretching a small picture over the whole frame. Over
// more than 96 rows at once Qt's raster engine hands the blending to a pool of threads,
// and starting that pool at the first frame painted took longer than all the frames'
// drawing. Drawn in bands of fewer rows each pixel comes out the same, in this thread.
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
        for (int top = all.top(); top <= all.bottom(); top += kBandRows) {
            painter->save();
            painter->setClipRect(QRect(all.left(), top, all.width(), kBandRows), Qt::IntersectClip);
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            painter->restore();
        }
    }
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
