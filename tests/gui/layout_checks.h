#pragma once
// What a user would see wrong in a window as it is drawn now: a caption cut by its box,
// text cut at the bottom of its field, a control outside its window, two controls drawn
// over each other. The checks read the real widgets' geometry and the style's own
// metrics, so they hold for any font, scale and language.
#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include <utility>
#include <vector>

namespace kestrel::testing {

// The platform's font, then larger by the factor a desktop's 13-point font has beside the
// 9 points the windows were drawn for, and by one half.
inline constexpr std::pair<const char*, double> kFontSizes[] = {
    {"platform", 1.0}, {"13/9 of the platform", 13.0 / 9.0}, {"1.5x the platform", 1.5}};

namespace layout_detail {

inline QString NameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// Where a label's text is drawn inside its box, by its alignment.
inline QRect TextRect(const QLabel* label) {
    const QSize box = label->size();
    const QSize text = label->wordWrap() ? QSize(box.width(), label->heightForWidth(box.width()))
                                         : label->sizeHint();
    return QStyle::alignedRect(Qt::LeftToRight, label->alignment(), text.boundedTo(box),
                               label->rect());
}

// The title of a group box, in the box's coordinates, as its style draws it.
inline QRect TitleRect(const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                        box);
}

// A control a user reads or works: not a container.
inline bool IsLeaf(const QWidget* widget) {
    if (qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractButton*>(widget))
        return true;
    if (qobject_cast<const QLineEdit*>(widget))
        return !qobject_cast<const QComboBox*>(widget->parentWidget());
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    // The About window's line shapes.
    return widget->metaObject() == &QFrame::staticMetaObject;
}

// A frame, or a panel of the window's own (not one of Qt's inner widgets).
inline bool IsContainer(const QWidget* widget) {
    if (qobject_cast<const QGroupBox*>(widget))
        return true;
    return widget->metaObject() == &QWidget::staticMetaObject && !widget->objectName().isEmpty() &&
           !widget->objectName().startsWith(QLatin1String("qt_"));
}

// Why `widget`'s text does not fit its box; empty when it does.
inline QString CutText(const QWidget* widget) {
    const QFontMetrics metrics = widget->fontMetrics();
    const QStyle* style = widget->style();
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty())
            return {};
        if (label->wordWrap()) {
            if (label->height() < label->heightForWidth(label->width()))
                return QStringLiteral("wrapped text needs %1 px, has %2")
                    .arg(label->heightForWidth(label->width()))
                    .arg(label->height());
            return {};
        }
        const QSize needed = label->sizeHint();
        if (label->width() < needed.width() || label->height() < metrics.height())
            return QStringLiteral("text needs %1x%2, has %3x%4")
                .arg(needed.width())
                .arg(metrics.height())
                .arg(label->width())
                .arg(label->height());
        return {};
    }
    if (auto* button = qobject_cast<const QPushButton*>(widget)) {
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const int width = metrics.horizontalAdvance(button->text()) + 2 * margin;
        const int height = metrics.height() + 2 * frame;
        if (button->width() < width || button->height() < height)
            return QStringLiteral("text needs %1x%2, has %3x%4")
                .arg(width)
                .arg(height)
                .arg(button->width())
                .arg(button->height());
        return {};
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        const QSize needed = button->sizeHint();
        if (button->width() < needed.width() || button->height() < metrics.height())
            return QStringLiteral("text needs %1x%2, has %3x%4")
                .arg(needed.width())
                .arg(metrics.height())
                .arg(button->width())
                .arg(button->height());
        return {};
    }
    if (auto* combo = qobject_cast<const QComboBox*>(widget)) {
        const QLineEdit* edit = combo->lineEdit();
        if (edit && edit->height() < edit->fontMetrics().height())
            return QStringLiteral("text field %1 px high for %2 px of text")
                .arg(edit->height())
                .arg(edit->fontMetrics().height());
        return {};
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
        if (edit->height() - 2 * frame < metrics.height())
            return QStringLiteral("%1 px high inside its frame for %2 px of text")
                .arg(edit->height() - 2 * frame)
                .arg(metrics.height());
    }
    return {};
}

} // namespace layout_detail

// Every fault found in `window`, each named by its controls; empty when there is none.
inline QStringList LayoutFaults(const QWidget* window) {
    using namespace layout_detail;
    QStringList faults;
    // What is drawn, in window coordinates: the leaves' boxes (a label's text only) and
    // the frames' titles.
    struct Drawn {
        QString name;
        QRect box;
        bool picture = false; // a background picture, which line shapes may cross
        bool line = false;
    };
    std::vector<Drawn> drawn;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        const QPoint origin = widget->mapTo(window, QPoint(0, 0));
        if (auto* box = qobject_cast<const QGroupBox*>(widget); box && !box->title().isEmpty()) {
            const QRect title = TitleRect(box);
            // The style sizes the title to its text; the frame must hold all of it.
            if (!box->rect().contains(title))
                faults << NameOf(box) + QStringLiteral(": title cut by the frame");
            drawn.push_back({NameOf(box) + QStringLiteral(" title"), title.translated(origin)});
        }
        // A frame or panel that ends past its parent loses its border there.
        if (IsContainer(widget) && widget->parentWidget() != window &&
            !widget->parentWidget()->rect().contains(widget->geometry()))
            faults << NameOf(widget) + QStringLiteral(": outside ") +
                          NameOf(widget->parentWidget());
        if (!IsLeaf(widget))
            continue;
        if (const QString cut = CutText(widget); !cut.isEmpty())
            faults << NameOf(widget) + QStringLiteral(": ") + cut;
        const QWidget* parent = widget->parentWidget();
        const auto* label = qobject_cast<const QLabel*>(widget);
        // A background picture may run past the window's edge, as the banners do by design.
        const bool picture = label && label->text().isEmpty();
        if (!picture && parent != window && !parent->rect().contains(widget->geometry()))
            faults << NameOf(widget) + QStringLiteral(": outside ") + NameOf(parent);
        if (!picture && !window->rect().contains(QRect(origin, widget->size())))
            faults << NameOf(widget) + QStringLiteral(": outside the window");
        const QRect box = label && !picture ? TextRect(label) : widget->rect();
        drawn.push_back({NameOf(widget), box.translated(origin), picture,
                         widget->metaObject() == &QFrame::staticMetaObject});
    }
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& a = drawn[i];
            const Drawn& b = drawn[j];
            if ((a.picture && b.line) || (a.line && b.picture))
                continue;
            if (a.box.intersects(b.box))
                faults << a.name + QStringLiteral(" overlaps ") + b.name;
        }
    return faults;
}

} // namespace kestrel::testing
