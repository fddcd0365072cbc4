// The About window and the Readme command, driven through the real widgets.
#include "about.h"
#include "about_dialog.h"
#include "layout_checks.h"
#include "localiser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>

using kestrel::frmAbout;
using kestrel::Language;

namespace {

// Runs `inspect` on the modal window that `open` shows, once it is up; `inspect` must
// close it. Fails the test when no modal window appears.
void WithModal(const std::function<void()>& open, const std::function<void(QWidget*)>& inspect) {
    // Both lambdas hold this by reference, which works because open() blocks in the modal window's
    // own event loop until the window closes. A window that never shows leaves it false.
    bool seen = false;
    // Queued before open() is called, since open() does not return while the window is up; the
    // zero timer fires inside the window's event loop. A QTRY_VERIFY that times out returns from
    // this lambda only, so the check after open() is what reports to the caller.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        seen = true;
        // A failed check inside inspect leaves inspect alone and comes back here, where the close
        // below ends the event loop.
        inspect(QApplication::activeModalWidget());
        // A failed check returns early; the window must still go, or the test hangs.
        if (QWidget* left = QApplication::activeModalWidget())
            left->close();
    });
    open();
    QVERIFY(seen);
}

// A missing label gives a text such as "<no Label5>", so the caller's comparison fails with the
// name in its message and no null pointer is followed.
QString LabelText(QWidget* form, const char* name) {
    auto* label = form->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

// Where a label's text is drawn inside its box, by its alignment.
QRect TextRect(const QLabel* label) {
    // The result is in the parent's coordinates, because it is aligned within geometry(), so
    // labels of one parent can be compared directly. Wrapped text counts as the full width of the
    // box; a single line takes its size hint. A 60x15 text in a 100x21 box, left and vertically
    // centred, covers the left 60 pixels from 3 pixels down.
    const QSize box = label->size();
    const QSize text = label->wordWrap() ? QSize(box.width(), label->heightForWidth(box.width()))
                                         : label->sizeHint();
    return QStyle::alignedRect(Qt::LeftToRight, label->alignment(), text.boundedTo(box),
                               label->geometry());
}

// Creates the parent folders first, as "bin" or "share/doc/kestrel" do not exist in a new
// temporary folder. The content matters: readmeShownWhereNoViewerStarts compares the window's text
// with it.
void WriteFile(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Kestrel\n");
}

} // namespace

// Qt Test runs the private slots in order and calls init and cleanup around each data row. A slot
// ending in _data supplies the rows for the slot of the same name. The application version, the
// language and the Readme hooks belong to the whole process, so a row that changes them relies on
// init and cleanup to undo it.
class AboutTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        // Undoes what versionText sets. KESTREL_VERSION has to be shown as 1.4.0, the literal that
        // captions expects.
        QCoreApplication::setApplicationVersion(QStringLiteral(KESTREL_VERSION));
        kestrel::SetLanguage(Language::English);
    }
    void cleanup() {
        // Runs after a failed row as well. The openers set below capture locals of their test by
        // reference, so none may stay in place once that test has returned.
        kestrel::SetReadmeOpener({});
        kestrel::SetReadmeSearch({}, {});
    }

    void captions_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("expected"); // caption, Label5, Label1, Label2
        QTest::newRow("English") << Language::English
                                 << QStringList{"About Kestrel", "Version",
                                                "Description:", "Compatible ROMs:"};
        QTest::newRow("Dutch") << Language::Dutch
                               << QStringList{"Over Kestrel", "Versie",
                                              "Beschrijving:", "Ondersteunde ROM's:"};
    }
    void captions() {
        QFETCH(Language, language);
        QFETCH(QStringList, expected);
        // Set before the form is built, so the checks read the captions the form gets at
        // construction.
        kestrel::SetLanguage(language);
        QWidget owner;
        frmAbout form(&owner);
        QCOMPARE(form.windowTitle(), expected[0]);
        QCOMPARE(LabelText(&form, "Label5"), expected[1]);
        QCOMPARE(LabelText(&form, "Label1"), expected[2]);
        QCOMPARE(LabelText(&form, "Label2"), expected[3]);
        // The two long texts are compared with the string table in the current language, which
        // proves that the right entry is shown but not its wording. The four short captions above
        // are checked against literals.
        QCOMPARE(LabelText(&form, "lblDescription"), kestrel::S(2002));
        QCOMPARE(LabelText(&form, "Label3"), kestrel::S(2004));
        QCOMPARE(LabelText(&form, "lblVersion"), QStringLiteral("1.4.0"));
        // Every caption has to be readable in full, in either language.
        for (QLabel* label : form.findChildren<QLabel*>()) {
            // Labels without text, such as pictures, have no caption to cut and may run past the
            // window's edge.
            if (label->text().isEmpty())
                continue;
            QVERIFY2(form.rect().contains(label->geometry()), qPrintable(label->objectName()));
            if (!label->wordWrap())
                QVERIFY2(label->width() >= label->sizeHint().width(),
                         qPrintable(label->objectName()));
            else
                QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(label->objectName()));
        }
        const QList<QLabel*> labels = form.findChildren<QLabel*>();
        // Takes each pair once: three labels give 0-1, 0-2 and 1-2. The drawn text is compared and
        // not the boxes, because the empty parts of two boxes may overlap without harm.
        for (qsizetype i = 0; i < labels.size(); ++i)
            for (qsizetype j = i + 1; j < labels.size(); ++j) {
                if (labels[i]->text().isEmpty() || labels[j]->text().isEmpty())
                    continue;
                QVERIFY2(
                    !TextRect(labels[i]).intersects(TextRect(labels[j])),
                    qPrintable(labels[i]->objectName() + " overlaps " + labels[j]->objectName()));
            }
    }

    // At the platform's font and larger ones, in every language: the window grows
    // with the font and shows every text whole, nothing drawn over anything else. Run again
    // with a font DPI of 144 (tests/gui/CMakeLists.txt).
    void layoutFitsEveryLanguageAndFont_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<double>("fontFactor");
        const std::pair<const char*, Language> languages[] = {
            {"English", Language::English}, {"German", Language::German},
            {"French", Language::French},   {"Italian", Language::Italian},
            {"Spanish", Language::Spanish}, {"Dutch", Language::Dutch}};
        // Six languages at three font sizes make 18 rows.
        for (const auto& [name, language] : languages)
            for (const auto& [size, factor] : kestrel::testing::kFontSizes)
                QTest::addRow("%s, %s font", name, size) << language << factor;
    }
    void layoutFitsEveryLanguageAndFont() {
        QFETCH(Language, language);
        QFETCH(double, fontFactor);
        const QFont platformFont = QApplication::font();
        // A failed check returns early, and the font must go back even then. Otherwise the next
        // row would take the enlarged font for the platform's and scale it again: 9 points would
        // become 13.5, then 20.25.
        const auto restore = qScopeGuard([&] { QApplication::setFont(platformFont); });
        QFont font = platformFont;
        font.setPointSizeF(platformFont.pointSizeF() * fontFactor);
        // Has to come before the form is built, so that the form is laid out with this font.
        QApplication::setFont(font);
        kestrel::SetLanguage(language);
        frmAbout form(nullptr);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Drawn as 458 x 276 pixels for a 9-point font at 96 dpi; larger in proportion.
        const double scale = std::max(1.0, font.pointSizeF() * form.logicalDpiY() / (9.0 * 96.0));
        // A 9-point font at 144 dpi gives 9 * 144 / 864 = 1.5, so 687 x 414 is expected; 13 points
        // at 96 dpi give about 1.44, so about 662 x 399. A smaller font keeps the scale at 1. The
        // one pixel of slack allows for rounding.
        QVERIFY2(std::abs(form.width() - 458 * scale) <= 1 &&
                     std::abs(form.height() - 276 * scale) <= 1,
                 qPrintable(QStringLiteral("%1x%2 at scale %3")
                                .arg(form.width())
                                .arg(form.height())
                                .arg(scale)));
        // Collects every fault before failing, so a single run lists all that is wrong in this
        // language and size.
        const QStringList faults = kestrel::testing::LayoutFaults(&form);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The shown version has exactly three numbers: a missing third becomes 0 and a fourth is
    // dropped.
    void versionText_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("shown");
        QTest::newRow("three numbers") << "1.4.0"
                                       << "1.4.0";
        QTest::newRow("revision left out") << "1.4"
                                           << "1.4.0";
        QTest::newRow("build number dropped") << "1.4.0.7"
                                              << "1.4.0";
        QTest::newRow("two-digit parts") << "12.10.3"
                                         << "12.10.3";
    }
    void versionText() {
        QFETCH(QString, version);
        QFETCH(QString, shown);
        QCoreApplication::setApplicationVersion(version);
        frmAbout form(nullptr);
        QCOMPARE(LabelText(&form, "lblVersion"), shown);
    }

    void windowShape() {
        QWidget owner;
        // A known place and size for the centring check below: the owner's centre is at (488,
        // 449).
        owner.setGeometry(200, 150, 577, 600);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        WithModal([&] { kestrel::ShowAbout(&owner); },
                  [&](QWidget* modal) {
                      QCOMPARE(modal->objectName(), QStringLiteral("frmAbout"));
                      QCOMPARE(modal->parentWidget(), &owner);
                      QVERIFY(modal->windowFlags().testFlag(Qt::Tool));
                      QVERIFY(!modal->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
                      QVERIFY(!modal->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
                      // The unscaled size, so it holds where the platform font gives a scale of 1,
                      // as in layoutFitsEveryLanguageAndFont.
                      QCOMPARE(modal->size(), QSize(458, 276));
                      // Equal limits mean that the user cannot resize the window.
                      QCOMPARE(modal->minimumSize(), modal->maximumSize());
                      const QPoint offset = modal->geometry().center() - owner.geometry().center();
                      // The slack of 40 pixels is for both directions together: 20 across and 20
                      // down pass, 25 and 20 do not.
                      QVERIFY2(offset.manhattanLength() <= 40, "not centred on its owner");
                      auto* banner = modal->findChild<QLabel*>(QStringLiteral("Image1"));
                      QVERIFY(banner);
                      // Wider than the 458-pixel window, so the banner runs past its edge.
                      QCOMPARE(banner->pixmap().size(), QSize(500, 50));
                      QVERIFY(modal->findChild<QLabel*>(QStringLiteral("Label12"))->isEnabled() ==
                              false);
                      // Ends the event loop inside ShowAbout, which then returns to WithModal.
                      modal->close();
                  });
    }

    // While the window is up the owner takes no keys; after Escape or OK it does again.
    void closesAndGivesBackInput_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("OK") << false;
    }
    void closesAndGivesBackInput() {
        QFETCH(bool, escape);
        QWidget owner;
        auto* edit = new QLineEdit(&owner);
        owner.show();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        // Without the focus the line edit would stay empty whether or not the owner was blocked,
        // and the check on X would prove nothing.
        edit->setFocus();
        WithModal([&] { kestrel::ShowAbout(&owner); },
                  [&](QWidget* modal) {
                      // Sent to the window handle, so the key takes the path of real input, where
                      // a modal window blocks its owner. A key sent straight to the widget would
                      // go round that block.
                      QTest::keyClick(owner.windowHandle(), Qt::Key_X);
                      QCOMPARE(edit->text(), QString());
                      if (escape)
                          QTest::keyClick(modal, Qt::Key_Escape);
                      else
                          QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("cmdOK")),
                                            Qt::LeftButton);
                  });
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // The offscreen platform has no window manager to hand the activation back.
        owner.activateWindow();
        // The key below reaches the line edit only when its window is active.
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        QTest::keyClick(owner.windowHandle(), Qt::Key_K);
        // Exactly "k": an X that was merely delayed, not discarded, would show up here too.
        QCOMPARE(edit->text(), QStringLiteral("k"));
    }

    void readmeLocations() {
        // The arguments are the program's folder and the built-in prefix. The second place is
        // reached from the program's folder, one level up and into share; the third comes from the
        // prefix. The order is the order of preference, as the "both" row of readmeOpened shows.
        const QStringList places = kestrel::ReadmeLocations("/opt/kestrel/bin", "/usr/local");
        QCOMPARE(places, (QStringList{"/opt/kestrel/bin/Readme.txt",
                                      "/opt/kestrel/share/doc/kestrel/Readme.txt",
                                      "/usr/local/share/doc/kestrel/Readme.txt"}));
        // The installed program's own folder and the built-in prefix agree: one place, not two.
        QCOMPARE(kestrel::ReadmeLocations("/usr/bin", "/usr").size(), 2);
    }

    void readmeOpened_data() {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("installed");
        // Relative to the temporary root, which differs on each run.
        QTest::addColumn<QString>("opened");
        QTest::newRow("beside the program") << true << false << "bin/Readme.txt";
        QTest::newRow("installed") << false << true << "share/doc/kestrel/Readme.txt";
        QTest::newRow("both: beside wins") << true << true << "bin/Readme.txt";
    }
    void readmeOpened() {
        QFETCH(bool, beside);
        QFETCH(bool, installed);
        QFETCH(QString, opened);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        if (beside)
            WriteFile(root.filePath("bin/Readme.txt"));
        if (installed)
            WriteFile(root.filePath("share/doc/kestrel/Readme.txt"));
        // "bin" plays the program's folder, so the installed Readme is found through its sibling
        // "share". "elsewhere" is never created, so the prefix cannot supply a file.
        kestrel::SetReadmeSearch(root.filePath("bin"), root.filePath("elsewhere"));
        QStringList recorded;
        // Returning true says that a viewer started. With false, ShowReadme would open its own
        // modal window and wait there.
        kestrel::SetReadmeOpener([&](const QString& path) {
            recorded.append(path);
            return true;
        });
        QWidget owner;
        kestrel::ShowReadme(&owner);
        // Comparing the whole list also proves that the opener was called just once.
        QCOMPARE(recorded, QStringList{QDir::cleanPath(root.filePath(opened))});
    }

    void readmeMissing() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        kestrel::SetLanguage(Language::Dutch);
        // No file is written under the root, so all the places searched are empty.
        kestrel::SetReadmeSearch(root.filePath("bin"), root.filePath("prefix"));
        bool opened = false;
        // Sets the flag and returns true in one expression.
        kestrel::SetReadmeOpener([&](const QString&) { return opened = true; });
        QWidget owner;
        WithModal([&] { kestrel::ShowReadme(&owner); },
                  [&](QWidget* modal) {
                      auto* box = qobject_cast<QMessageBox*>(modal);
                      QVERIFY(box);
                      QCOMPARE(box->windowTitle(), QStringLiteral("Kestrel"));
                      QCOMPARE(box->icon(), QMessageBox::Warning);
                      const QStringList looked =
                          kestrel::ReadmeLocations(root.filePath("bin"), root.filePath("prefix"));
                      // The expected text is built from S(3010) in Dutch, with the places one to a
                      // line.
                      QCOMPARE(box->text(),
                               kestrel::S(3010).arg(QDir::toNativeSeparators(looked.join('\n'))));
                      // Needed besides the comparison above: if the Dutch string had no %1, both
                      // sides could agree and still name no place.
                      for (const QString& place : looked)
                          QVERIFY(box->text().contains(QDir::toNativeSeparators(place)));
                      box->close();
                  });
        QVERIFY(!opened);
    }

    // Where no viewer starts, the Readme is shown in a window of Kestrel's own: its
    // text, read-only, in the fixed font, closed with its Close button.
    void readmeShownWhereNoViewerStarts() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        WriteFile(root.filePath("Readme.txt"));
        kestrel::SetReadmeSearch(root.path(), root.filePath("prefix"));
        // Stands for a system where no viewer starts.
        kestrel::SetReadmeOpener([](const QString&) { return false; });
        kestrel::SetLanguage(Language::German);
        QWidget owner;
        bool closed = false;
        WithModal([&] { kestrel::ShowReadme(&owner); },
                  [&](QWidget* modal) {
                      QCOMPARE(modal->objectName(), QStringLiteral("readmeWindow"));
                      auto* text = modal->findChild<QPlainTextEdit*>(QStringLiteral("readmeText"));
                      QVERIFY(text);
                      QCOMPARE(text->toPlainText(), QStringLiteral("Kestrel\n"));
                      QVERIFY(text->isReadOnly());
                      // Only the family is compared, which leaves the size open.
                      QCOMPARE(text->font().family(),
                               QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
                      auto* close = modal->findChild<QPushButton*>(QStringLiteral("readmeClose"));
                      QVERIFY(close);
                      QCOMPARE(close->text(), QStringLiteral("Schließen"));
                      close->click();
                      // Reached only when every check above passed, since a failed one returns
                      // from this lambda first.
                      closed = true;
                  });
        QVERIFY(closed);
    }
};

// Supplies a main with the QApplication that widgets need and runs the slots. The moc include
// after it is required because the Q_OBJECT class is defined in a source file; without it the
// class's meta-object would be missing at link time.
QTEST_MAIN(AboutTest)
#include "about_test.moc"
