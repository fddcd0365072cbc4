// The program icon and the banners as the windows show them. The test runs twice: at the
// screen's own ratio and, through QT_SCALE_FACTOR=2, as on a screen at 200 %, where each
// banner must be its sharp @2x picture rather than the 1x one stretched.
#include "about_dialog.h"
#include "kestrel_ui.h"
#include "layout_parts.h"
#include "localiser.h"

#include <QApplication>
#include <QColor>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace kestrel;

namespace {

QImage Pixels(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class ArtworkTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { SetLanguage(Language::English); }

    void iconFilesHaveTheirSizes_data() {
        QTest::addColumn<int>("size");
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
    }
    void iconFilesHaveTheirSizes() {
        QFETCH(int, size);
        const QImage image(QStringLiteral(":/icons/kestrel-%1.png").arg(size));
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
    }

    // Up to 256 px a desktop draws the icon from its own picture, never a scaled one.
    void windowIconHasEverySize() {
        frmMain window;
        const QIcon icon = window.windowIcon();
        const QList<QSize> sizes = icon.availableSizes();
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        const QPixmap large = icon.pixmap(QSize(256, 256), 1.0);
        QCOMPARE(Pixels(large.toImage()),
                 Pixels(QImage(QStringLiteral(":/icons/kestrel-256.png"))));
    }

    // Each size is decoded when it is first asked for, from its own file; a size between
    // two is the larger one scaled down, and one beyond the largest is the largest.
    void programIconSizesComeFromTheirFiles_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("file");
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size << size;
        QTest::newRow("40 px") << 40 << 48;
        QTest::newRow("512 px") << 512 << 256;
    }
    void programIconSizesComeFromTheirFiles() {
        QFETCH(int, size);
        QFETCH(int, file);
        const QPixmap pixmap = ProgramIcon().pixmap(QSize(size, size), 1.0);
        const QImage own(QStringLiteral(":/icons/kestrel-%1.png").arg(file));
        if (file > size) { // scaled, so compared by its size and its centre's colour
            QCOMPARE(pixmap.size(), QSize(size, size));
            const QColor centre = pixmap.toImage().pixelColor(size / 2, size / 2);
            const QColor ownCentre = own.pixelColor(file / 2, file / 2);
            QVERIFY(qAbs(centre.red() - ownCentre.red()) < 32 &&
                    qAbs(centre.green() - ownCentre.green()) < 32 &&
                    qAbs(centre.blue() - ownCentre.blue()) < 32);
        } else {
            QCOMPARE(Pixels(pixmap.toImage()), Pixels(own));
        }
    }

    // The 1x banner is decoded at every start: a palette picture decodes fastest.
    void bannerFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("main window") << QStringLiteral("banner-main") << QSize(580, 100);
        QTest::newRow("About window") << QStringLiteral("banner-about") << QSize(500, 50);
    }
    void bannerFiles() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage single(QStringLiteral(":/images/%1.png").arg(name));
        const QImage twice(QStringLiteral(":/images/%1@2x.png").arg(name));
        QCOMPARE(single.size(), size);
        QCOMPARE(single.format(), QImage::Format_Indexed8);
        QCOMPARE(twice.size(), size * 2);
    }

    void bannersAreDrawnFromThePictureForTheScreen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("main window") << QStringLiteral("banner-main") << QSize(580, 100);
        QTest::newRow("About window") << QStringLiteral("banner-about") << QSize(500, 50);
    }
    void bannersAreDrawnFromThePictureForTheScreen() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const qreal ratio = qApp->devicePixelRatio();
        if (ratio != 1.0 && ratio != 2.0)
            QSKIP("needs a screen at 100 % or 200 %");
        const QString expected = ratio == 2.0 ? QStringLiteral(":/images/%1@2x.png").arg(name)
                                              : QStringLiteral(":/images/%1.png").arg(name);

        frmMain window;
        frmAbout about(&window);
        const QLabel* banner = name == QLatin1String("banner-main")
                                   ? window.findChild<QLabel*>(QStringLiteral("banner"))
                                   : about.findChild<QLabel*>(QStringLiteral("Image1"));
        QVERIFY(banner);
        const QPixmap shown = banner->pixmap();
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QCOMPARE(shown.deviceIndependentSize().toSize(), size);
        QCOMPARE(Pixels(shown.toImage()), Pixels(QImage(expected)));
    }

    // A frame is drawn by its own code in pieces; every pixel must come out as the
    // platform's own frame draws it, also where a piece ends, at any height.
    void framesLookAsThePlatformDrawsThem_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::newRow("short") << QStringLiteral("ROM Information") << QSize(300, 40);
        QTest::newRow("one row past a piece")
            << QStringLiteral("1st Pok\u00e9mon") << QSize(180, 65);
        QTest::newRow("tall") << QStringLiteral("Your starters") << QSize(560, 301);
        QTest::newRow("no caption") << QString() << QSize(560, 130);
    }
    void framesLookAsThePlatformDrawsThem() {
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QWidget parent;
        parent.resize(size + QSize(20, 20));
        QGroupBox* own =
            AddFrame(&parent, QStringLiteral("own"), caption, 0, QRect(QPoint(10, 10), size));
        QGroupBox platform(caption);
        platform.resize(size);
        QCOMPARE(Pixels(own->grab().toImage()), Pixels(platform.grab().toImage()));
    }

    // The menu bar's overflow button, hidden while the menus fit, has the style's own
    // icon, made only when it is first drawn.
    void overflowButtonHasTheStylesIcon_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("8 px") << QSize(8, 8);
        QTest::newRow("16 px") << QSize(16, 16);
        QTest::newRow("24 px") << QSize(24, 24);
    }
    void overflowButtonHasTheStylesIcon() {
        QFETCH(QSize, size);
        frmMain window;
        const auto* button =
            window.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(button);
        const QStyle* style = QApplication::style();
        if (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
            style = proxy->baseStyle();
        const qreal ratio = qApp->devicePixelRatio();
        const QPixmap shown = button->icon().pixmap(size, ratio);
        const QPixmap own =
            style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(size, ratio);
        QCOMPARE(shown.devicePixelRatio(), own.devicePixelRatio());
        QCOMPARE(Pixels(shown.toImage()), Pixels(own.toImage()));
    }
};

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
