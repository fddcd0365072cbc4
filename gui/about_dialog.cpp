/*
 * Builds the fixed-size About window from labels, lines and a banner placed in twips, which px_
 * converts to pixels. The constructor sets px_ before anything is placed, then creates the
 * widgets, localizes them, fills in the version and lets fitLabels settle the geometry. fitLabels
 * has to come last of these because it measures the texts as they stand. The widgets are children
 * of the dialog, which deletes them.
 */
#include "about_dialog.h"

#include "artwork.h"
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

// The string id is stored on the label as a property beside its initial text; the version label
// passes 0, as its text is set in code.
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
void AddLine(QWidget* parent, const TwipScale& px, const char* name, int y, int x1, int x2,
             const QColor& colour) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::NoFrame);
    // A frame without a shape draws nothing itself; the line is this background fill in the
    // palette's Window colour.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    // The width is the difference of the two converted ends, so the line stops exactly at px(x2)
    // whatever the rounding.
    line->setGeometry(px(x1), px(y), px(x2) - px(x1), 1);
}

// Drawn to fit where the window has grown with its font, from the sharper 2x picture.
void AddBanner(QWidget* parent, const TwipScale& px) {
    auto* image1 = new QLabel(parent);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(ArtworkPixmap(QStringLiteral(":/images/banner-about.png"),
                                    QSize(px.pixels(500), px.pixels(50)), image1));
    // The picture runs from -120 to 7380 twips in a window 6870 wide, so the window cuts it off at
    // both ends.
    image1->setGeometry(px(-120, 0, 7500, 750));
    image1->setScaledContents(px.scale() > 1);
}

void AddLines(QWidget* parent, const TwipScale& px) {
    // 6870 is the full width of the window. At 15 twips to the pixel the first two lines fill
    // neighbouring pixel rows at the top, the darker one above.
    AddLine(parent, px, "Line1_0", 0, 0, 6870, QColor(0x80, 0x80, 0x80));
    AddLine(parent, px, "Line1_2", 15, 0, 6870, QColor(0xa0, 0xa0, 0xa0));
    AddLine(parent, px, "Line1_1", 2880, 180, 6645, QColor(0xd4, 0xd4, 0xd4));
    AddLine(parent, px, "Line1_3", 3360, 180, 6660, QColor(0xd4, 0xd4, 0xd4));
}

} // namespace

AboutDialog::AboutDialog(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Kestrel"));
    setProperty(kStringIdProperty, kStrAboutTitle);
    setModal(true);
    // The window was drawn dropping the remainder of a pixel; it grows with its font.
    px_ = TwipScale(LayoutScale(this), Rounding::Down);
    setFixedSize(px_.size(6870, 4140));

    AddBanner(this, px_);
    // Added after the banner, since later siblings are stacked on top; the two top lines would
    // otherwise lie beneath the picture.
    AddLines(this, px_);
    addVersion();
    addDescription();
    addCompatibleRoms();
    addCredit();
    QPushButton* cmdOK = addOkButton();

    LocalizeForm(this);
    version_->setText(VersionText(QCoreApplication::applicationVersion()));
    fitLabels();
    cmdOK->setFocus();
}

void AboutDialog::addVersion() {
    versionCaption_ = AddLabel(this, "Label5", QStringLiteral("Version"), kStrVersion);
    Embolden(versionCaption_);
    versionCaption_->setAlignment(Qt::AlignRight | Qt::AlignTop);

    version_ = AddLabel(this, "lblVersion", QString(), 0);
    Embolden(version_);
    version_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // fitLabels reads this box to find where the centred number begins, so it must be set before
    // that call.
    version_->setGeometry(px_(3240, 960, 1095, 375));
}

void AboutDialog::addDescription() {
    descriptionCaption_ =
        AddLabel(this, "Label1", QStringLiteral("Description:"), kStrDescriptionCaption);
    // Only the position is fixed here; the size follows in fitLabels, once the final text is
    // known.
    descriptionCaption_->move(px_(120), px_(1485));
    description_ =
        AddLabel(this, "lblDescription", QStringLiteral("<Description>"), kStrDescription);
    // With word wrap on, heightForWidth in fitLabels counts the lines the text needs at a given
    // width.
    description_->setWordWrap(true);
}

void AboutDialog::addCompatibleRoms() {
    compatibleCaption_ =
        AddLabel(this, "Label2", QStringLiteral("Compatible ROMs:"), kStrCompatibleCaption);
    compatibleCaption_->move(px_(120), px_(2040));
    compatibleRoms_ =
        AddLabel(this, "Label3",
                 QStringLiteral("Ruby, Sapphire, Emerald, FireRed, LeafGreen (Japanese, "
                                "English, Italian, Spanish, French and German)"),
                 kStrCompatibleRoms);
    compatibleRoms_->setWordWrap(true);
}

void AboutDialog::addCredit() {
    credit_ = AddLabel(this, "Label12", QStringLiteral("Kestrel \u2014 free starter editor"),
                       kStrTagline);
    // Disabling a label only changes its look: the text is drawn in the greyed colour.
    credit_->setEnabled(false);
    credit_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

QPushButton* AboutDialog::addOkButton() {
    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(px_(105, 3600, 6660, 345));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    return cmdOK;
}

// Always gives three numbers: "1.4" becomes "1.4.0", "2.0.1-beta" becomes "2.0.1", and text
// without a leading number becomes "0.0.0".
QString AboutDialog::VersionText(const QString& version) {
    const QVersionNumber number = QVersionNumber::fromString(version);
    return QStringLiteral("%1.%2.%3")
        .arg(QString::number(number.majorVersion()), QString::number(number.minorVersion()),
             QString::number(number.microVersion()));
}

// The captions were laid out for a small fixed font; the platform's font and the
// translations can be wider, so labels grow where there is room instead of clipping.
void AboutDialog::fitLabels() {
    const TwipScale& px = px_;
    // "Version" ends where the centred number begins, growing to the left.
    const int versionLeft =
        version_->x() +
        (version_->width() - version_->fontMetrics().horizontalAdvance(version_->text())) / 2;
    // Takes the caption's planned right edge, or 4 pixels before the number if that is further
    // left. At 15 twips to the pixel the planned edge is 181 + 49 = 230; a number 51 pixels wide
    // in the box at 216, 73 wide, begins at 227, so the caption ends at 223.
    const int right = std::min(px(2715) + px(735), versionLeft - px.pixels(4));
    const int label5Width = std::max(px(735), versionCaption_->sizeHint().width());
    versionCaption_->setGeometry(right - label5Width, px(960), label5Width,
                                 std::max(px(255), versionCaption_->sizeHint().height()));

    // Both captions need their final size before the column is computed from their right edges.
    descriptionCaption_->adjustSize();
    compatibleCaption_->adjustSize();
    // The texts on the right move over when a caption on the left is wider than its column.
    const int column =
        std::max(descriptionCaption_->geometry().right(), compatibleCaption_->geometry().right()) +
        px.pixels(6);

    const auto wrap = [column](QLabel* label, QRect box, int bottomLimit) {
        // setLeft keeps the right edge, so the box becomes narrower and may need more lines; the
        // height must be measured after this.
        box.setLeft(std::max(box.left(), column));
        const int needed = label->heightForWidth(box.width());
        // The height never falls below the planned one and never passes the limit, so longer text
        // is cut off instead of covering what lies below. At 15 twips to the pixel the description
        // may take 29 to 35 pixels. std::clamp requires the limit to leave at least the planned
        // height.
        box.setHeight(std::clamp(needed, box.height(), bottomLimit - box.top()));
        label->setGeometry(box);
    };
    // The limits are the top of the next row at 2040 and, for the ROM list, the line at 2880, each
    // less a gap of 2 pixels.
    wrap(description_, px(1800, 1485, 5025, 435), px(2040) - px.pixels(2));
    wrap(compatibleRoms_, px(1800, 2040, 5025, 555), px(2880) - px.pixels(2));

    // Sized to its text first, as the centring below uses the label's width.
    credit_->adjustSize();
    credit_->move((width() - credit_->width()) / 2, px(3030));
}

} // namespace kestrel
