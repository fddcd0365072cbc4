#include "about_dialog.h"

#include "localiser.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVersionNumber>

#include <algorithm>

namespace kestrel {
namespace {

// Positions are kept in twips as the window was drawn; 15 twips are one logical pixel.
constexpr int Px(int twips) {
    return twips / 15;
}

QRect Twips(int left, int top, int width, int height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int stringId) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setProperty(kStringIdProperty, stringId);
    return label;
}

void Embolden(QWidget* widget) {
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

// A one-pixel line shape; `y` and the ends in twips.
void AddLine(QWidget* parent, const char* name, int y, int x1, int x2, const QColor& colour) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setGeometry(Px(x1), Px(y), Px(x2) - Px(x1), 1);
}

} // namespace

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    setProperty(kStringIdProperty, 2);
    setModal(true);
    setFixedSize(Px(6870), Px(4140));

    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(QPixmap(QStringLiteral(":/images/banner-about.png")));
    image1->setGeometry(Twips(-120, 0, 7500, 750));

    AddLine(this, "Line1_0", 0, 0, 6870, QColor(0x80, 0x80, 0x80));
    AddLine(this, "Line1_2", 15, 0, 6870, QColor(0xa0, 0xa0, 0xa0));
    AddLine(this, "Line1_1", 2880, 180, 6645, QColor(0xd4, 0xd4, 0xd4));
    AddLine(this, "Line1_3", 3360, 180, 6660, QColor(0xd4, 0xd4, 0xd4));

    label5_ = AddLabel(this, "Label5", QStringLiteral("Version"), 2000);
    Embolden(label5_);
    label5_->setAlignment(Qt::AlignRight | Qt::AlignTop);

    lblVersion_ = AddLabel(this, "lblVersion", QString(), 0);
    Embolden(lblVersion_);
    lblVersion_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblVersion_->setGeometry(Twips(3240, 960, 1095, 375));

    label1_ = AddLabel(this, "Label1", QStringLiteral("Description:"), 2001);
    label1_->move(Px(120), Px(1485));
    lblDescription_ = AddLabel(this, "lblDescription", QStringLiteral("<Description>"), 2002);
    lblDescription_->setWordWrap(true);

    label2_ = AddLabel(this, "Label2", QStringLiteral("Compatible ROMs:"), 2003);
    label2_->move(Px(120), Px(2040));
    label3_ = AddLabel(this, "Label3",
                       QStringLiteral("Ruby, Sapphire, Emerald, Fire Red, Leaf Green (Japanese, "
                                      "English, Italian, Spanish, French and German)"),
                       2004);
    label3_->setWordWrap(true);

    label12_ = AddLabel(this, "Label12", QStringLiteral("Kestrel \u2014 free starter editor"), 0);
    label12_->setEnabled(false);
    label12_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Twips(105, 3600, 6660, 345));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    LocalizeForm(this);
    lblVersion_->setText(VersionText(QCoreApplication::applicationVersion()));
    FitLabels();
    cmdOK->setFocus();
}

QString frmAbout::VersionText(const QString& version) {
    const QVersionNumber number = QVersionNumber::fromString(version);
    return QStringLiteral("%1.%2.%3")
        .arg(number.majorVersion())
        .arg(number.minorVersion())
        .arg(number.microVersion());
}

// The captions were laid out for a small fixed font; the platform's font and the
// translations can be wider, so labels grow where there is room instead of clipping.
void frmAbout::FitLabels() {
    // "Version" ends where the centred number begins, growing to the left.
    const int versionLeft =
        lblVersion_->x() +
        (lblVersion_->width() - lblVersion_->fontMetrics().horizontalAdvance(lblVersion_->text())) /
            2;
    const int right = std::min(Px(2715) + Px(735), versionLeft - 4);
    const int label5Width = std::max(Px(735), label5_->sizeHint().width());
    label5_->setGeometry(right - label5Width, Px(960), label5Width,
                         std::max(Px(255), label5_->sizeHint().height()));

    label1_->adjustSize();
    label2_->adjustSize();
    // The texts on the right move over when a caption on the left is wider than its column.
    const int column = std::max(label1_->geometry().right(), label2_->geometry().right()) + 6;

    const auto wrap = [column](QLabel* label, QRect box, int bottomLimit) {
        box.setLeft(std::max(box.left(), column));
        const int needed = label->heightForWidth(box.width());
        box.setHeight(std::clamp(needed, box.height(), bottomLimit - box.top()));
        label->setGeometry(box);
    };
    wrap(lblDescription_, Twips(1800, 1485, 4695, 435), Px(2040) - 2);
    wrap(label3_, Twips(1800, 2040, 5025, 555), Px(2880) - 2);

    label12_->adjustSize();
    label12_->move((width() - label12_->width()) / 2, Px(3030));
}

} // namespace kestrel
