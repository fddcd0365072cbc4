#include "about_dialog.h"

#include "localiser.h"
#include "string_ids.h"
#include "twips.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVersionNumber>

#include <algorithm>

namespace kestrel {
namespace {

// The About window was drawn dropping the remainder of a pixel.
constexpr Rounding kDrawn = Rounding::Down;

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
    line->setGeometry(Px(x1, kDrawn), Px(y, kDrawn), Px(x2, kDrawn) - Px(x1, kDrawn), 1);
}

} // namespace

AboutDialog::AboutDialog(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    setProperty(kStringIdProperty, kStrAboutTitle);
    setModal(true);
    setFixedSize(Px(6870, kDrawn), Px(4140, kDrawn));

    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(QPixmap(QStringLiteral(":/images/banner-about.png")));
    image1->setGeometry(Twips(-120, 0, 7500, 750, kDrawn));

    AddLine(this, "Line1_0", 0, 0, 6870, QColor(0x80, 0x80, 0x80));
    AddLine(this, "Line1_2", 15, 0, 6870, QColor(0xa0, 0xa0, 0xa0));
    AddLine(this, "Line1_1", 2880, 180, 6645, QColor(0xd4, 0xd4, 0xd4));
    AddLine(this, "Line1_3", 3360, 180, 6660, QColor(0xd4, 0xd4, 0xd4));

    versionCaption_ = AddLabel(this, "Label5", QStringLiteral("Version"), kStrVersion);
    Embolden(versionCaption_);
    versionCaption_->setAlignment(Qt::AlignRight | Qt::AlignTop);

    version_ = AddLabel(this, "lblVersion", QString(), 0);
    Embolden(version_);
    version_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    version_->setGeometry(Twips(3240, 960, 1095, 375, kDrawn));

    descriptionCaption_ =
        AddLabel(this, "Label1", QStringLiteral("Description:"), kStrDescriptionCaption);
    descriptionCaption_->move(Px(120, kDrawn), Px(1485, kDrawn));
    description_ =
        AddLabel(this, "lblDescription", QStringLiteral("<Description>"), kStrDescription);
    description_->setWordWrap(true);

    compatibleCaption_ =
        AddLabel(this, "Label2", QStringLiteral("Compatible ROMs:"), kStrCompatibleCaption);
    compatibleCaption_->move(Px(120, kDrawn), Px(2040, kDrawn));
    compatibleRoms_ =
        AddLabel(this, "Label3",
                 QStringLiteral("Ruby, Sapphire, Emerald, Fire Red, Leaf Green (Japanese, "
                                "English, Italian, Spanish, French and German)"),
                 kStrCompatibleRoms);
    compatibleRoms_->setWordWrap(true);

    credit_ = AddLabel(this, "Label12", QStringLiteral("Kestrel \u2014 free starter editor"), 0);
    credit_->setEnabled(false);
    credit_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Twips(105, 3600, 6660, 345, kDrawn));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    LocalizeForm(this);
    version_->setText(VersionText(QCoreApplication::applicationVersion()));
    fitLabels();
    cmdOK->setFocus();
}

QString AboutDialog::VersionText(const QString& version) {
    const QVersionNumber number = QVersionNumber::fromString(version);
    return QStringLiteral("%1.%2.%3")
        .arg(number.majorVersion())
        .arg(number.minorVersion())
        .arg(number.microVersion());
}

// The captions were laid out for a small fixed font; the platform's font and the
// translations can be wider, so labels grow where there is room instead of clipping.
void AboutDialog::fitLabels() {
    // "Version" ends where the centred number begins, growing to the left.
    const int versionLeft =
        version_->x() +
        (version_->width() - version_->fontMetrics().horizontalAdvance(version_->text())) / 2;
    const int right = std::min(Px(2715, kDrawn) + Px(735, kDrawn), versionLeft - 4);
    const int label5Width = std::max(Px(735, kDrawn), versionCaption_->sizeHint().width());
    versionCaption_->setGeometry(right - label5Width, Px(960, kDrawn), label5Width,
                                 std::max(Px(255, kDrawn), versionCaption_->sizeHint().height()));

    descriptionCaption_->adjustSize();
    compatibleCaption_->adjustSize();
    // The texts on the right move over when a caption on the left is wider than its column.
    const int column =
        std::max(descriptionCaption_->geometry().right(), compatibleCaption_->geometry().right()) +
        6;

    const auto wrap = [column](QLabel* label, QRect box, int bottomLimit) {
        box.setLeft(std::max(box.left(), column));
        const int needed = label->heightForWidth(box.width());
        box.setHeight(std::clamp(needed, box.height(), bottomLimit - box.top()));
        label->setGeometry(box);
    };
    wrap(description_, Twips(1800, 1485, 4695, 435, kDrawn), Px(2040, kDrawn) - 2);
    wrap(compatibleRoms_, Twips(1800, 2040, 5025, 555, kDrawn), Px(2880, kDrawn) - 2);

    credit_->adjustSize();
    credit_->move((width() - credit_->width()) / 2, Px(3030, kDrawn));
}

} // namespace kestrel
