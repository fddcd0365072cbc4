#include "layout_parts.h"

#include <QGroupBox>
#include <QLabel>

namespace kestrel {

QString Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name), QString::number(index));
}

QGroupBox* AddFrame(QWidget* parent, const QString& name, const QString& caption, int stringId,
                    const QRect& place) {
    auto* frame = Named(new QGroupBox(caption, parent), name, stringId);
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
