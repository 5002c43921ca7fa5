// SPDX-License-Identifier: GPL-3.0-or-later
// The book-entry window as the program opens it, on a 1024×768 and on a
// 1920×1080 screen, with every column its list offers chosen in turn: the
// window stays inside the screen, no tab scrolls sideways, no control leaves
// what shows it and no caption is cut. The test platform's screen has one
// size per process, so each size runs in a child of this program started on
// a screen of that size. The main line's amounts carry their headings.
#include "book_ui/entry_form/entry_window.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "entry_window_fixture.h"
#include "framework/browser/record_operations.h"
#include "support/captions.h"
#include "support/screenshots.h"
#include "support/when_modal.h"
#include "vat_ui/vat_line_frame.h"
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace qx::test {
namespace window_fit {
namespace {

using namespace qx::book_ui;

// Set in the child: the screen it was started on, "1024x768".
constexpr char ZmiennaEkranu[] = "QX_TEST_ENTRY_FIT_SCREEN";

struct Ekran {
    int szerokosc;
    int wysokosc;
};
constexpr Ekran Ekrany[] = {{1024, 768}, {1920, 1080}};

QString nazwa(const QWidget* w)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), w->objectName());
}

// The scroll area whose viewport shows w, if any.
const QAbstractScrollArea* przewijanyNad(const QWidget* w, const QWidget* okno)
{
    for (const QWidget* p = w->parentWidget(); p && p != okno; p = p->parentWidget())
        if (auto* s = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()); s && s->viewport() == p)
            return s;
    return nullptr;
}

bool wewnetrznaCzesc(const QWidget* w)
{
    // The parts a combo, a spin box or a scroll area is made of lie where
    // their owner puts them.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return qobject_cast<const QScrollBar*>(w) != nullptr;
}

// What of the window's current tab the user cannot see or read: a tab that
// scrolls sideways (or downwards in a window the screen could make taller),
// a control outside what holds it (a scrolled viewport only downwards), a
// caption, heading, title or list text narrower than its text (a list by the
// item it shows), tabs behind scroll arrows, the window outside the screen.
QStringList niewidoczne(TFZapisKPVat* f)
{
    QStringList wynik;
    const QRect ekran = f->screen()->availableGeometry();
    if (!ekran.contains(f->frameGeometry()))
        wynik << QStringLiteral("okno %1x%2 poza ekranem %3x%4")
                     .arg(f->frameGeometry().width())
                     .arg(f->frameGeometry().height())
                     .arg(ekran.width())
                     .arg(ekran.height());
    // Downwards only where the screen has no more room for the window.
    const bool wyzszeMozliwe = f->frameGeometry().height() < ekran.height();
    for (const QAbstractScrollArea* s : f->findChildren<QAbstractScrollArea*>()) {
        if (!s->isVisibleTo(f))
            continue;
        if (s->horizontalScrollBar()->isVisibleTo(f))
            wynik << QStringLiteral("%1: przewija się w bok").arg(nazwa(s));
        if (wyzszeMozliwe && qobject_cast<const QScrollArea*>(s) && s->verticalScrollBar()->isVisibleTo(f))
            wynik << QStringLiteral("%1: przewija się w dół, choć ekran ma miejsce").arg(nazwa(s));
    }
    QTabBar* zakladki = f->PageControl->tabBar();
    if (zakladki->width() < zakladki->sizeHint().width())
        wynik << QStringLiteral("zakładki: %1 < %2").arg(zakladki->width()).arg(zakladki->sizeHint().width());
    for (QWidget* w : f->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(f) || w->isWindow() || wewnetrznaCzesc(w))
            continue;
        const QAbstractScrollArea* s = przewijanyNad(w, f);
        QRect r = w->rect();
        for (const QWidget* c = w; c != f && c->parentWidget(); c = c->parentWidget()) {
            r.translate(c->pos());
            const QWidget* rodzic = c->parentWidget();
            const bool widok = s && rodzic == s->viewport();
            const QRect pole = rodzic->rect();
            const bool poza = widok ? r.left() < pole.left() || r.right() > pole.right() : !pole.contains(r);
            if (poza) {
                wynik << QStringLiteral("%1: poza %2").arg(nazwa(w), nazwa(rodzic));
                break;
            }
            if (widok)
                break;
        }
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && !l->text().isEmpty() &&
                                                l->width() < l->sizeHint().width())
            wynik << QStringLiteral("%1 \"%2\": %3 < %4").arg(nazwa(l), l->text()).arg(l->width()).arg(l->sizeHint().width());
        if (auto* g = qobject_cast<QGroupBox*>(w); g && g->width() < g->minimumSizeHint().width())
            wynik << QStringLiteral("%1 \"%2\": %3 < %4").arg(nazwa(g), g->title()).arg(g->width()).arg(g->minimumSizeHint().width());
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox o;
            o.initFrom(c);
            o.editable = c->isEditable();
            const int pole = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width();
            const int tekst = c->fontMetrics().horizontalAdvance(c->currentText());
            if (pole < tekst)
                wynik << QStringLiteral("%1 \"%2\": %3 < %4").arg(nazwa(c), c->currentText()).arg(pole).arg(tekst);
        }
    }
    wynik << UcieteNapisy(f);
    return wynik;
}

void uspokoj()
{
    // Shows and hides lay out on posted requests, a level at a time.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QTest::qWait(20);
}

class EntryWindowFit : public entry_window_fixture::OknoZapisuDbTest {
protected:
    // Every column of the list, each in a new form opened as the program
    // opens it, and every tab then shown; what could not be seen, by column
    // and tab. The number of columns in *kolumn.
    QStringList sprawdzKolumny(int typ, const QString& przypadek, int* kolumn)
    {
        QStringList wynik;
        int liczba = 1;
        for (int i = 0; i < liczba; ++i) {
            bool otwarta = false;
            gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
                otwarta = true;
                uspokoj();
                liczba = f->CKolumna->count();
                if (i < liczba) {
                    f->CKolumna->setCurrentIndex(i);
                    emit f->CKolumna->activated(i);
                }
                const QString kolumna = f->CKolumna->currentText();
                uspokoj();
                for (int z = 0; z < f->PageControl->count(); ++z) {
                    if (!f->PageControl->isTabVisible(z))
                        continue;
                    f->PageControl->setCurrentIndex(z);
                    uspokoj();
                    for (const QString& n : niewidoczne(f))
                        wynik << QStringLiteral("%1, \"%2\", %3: %4")
                                     .arg(przypadek, kolumna, f->PageControl->tabText(z).remove(u'&'), n);
                    if (z == 0)
                        EXPECT_TRUE(SavedIfAsked(*f, QStringLiteral("entry_fit_%1_%2_%3.png")
                                                        .arg(f->screen()->size().width())
                                                        .arg(przypadek)
                                                        .arg(i)));
                }
                f->BAnuluj->click();
            });
            RecordingPresenter p({IDNO, IDNO, IDNO});   // "Czy chcesz zapisać zmiany ?"
            AddRecord(*dm, typ, nullptr, &dm->EditCommand, true, true);
            if (!otwarta)
                return {przypadek + QStringLiteral(": formatka się nie otworzyła")};
        }
        *kolumn = liczba;
        return wynik;
    }
};

// In the child: the form on the screen it was started on.
TEST_P(EntryWindowFit, EveryColumnKeepsTheFormInsideItsWindowOnThisScreen)
{
    const QString ekran = qEnvironmentVariable(ZmiennaEkranu);
    if (ekran.isEmpty())
        GTEST_SKIP() << "run by EveryColumnKeepsTheFormInsideItsWindowOnASmallAndALargeScreen";
    const QSize rozmiar = QGuiApplication::primaryScreen()->size();
    ASSERT_EQ(QStringLiteral("%1x%2").arg(rozmiar.width()).arg(rozmiar.height()), ekran);
    const struct {
        const char* opis;
        int rodzaj;
        int rok;
        int typ;
        int kolumn;
    } przypadki[] = {
        {"ksiega_2024", 1, 2024, 8, 9},
        {"ksiega_2006", 1, 2006, 8, 10},   // the older book layout
        {"najem", 2, 2024, 8, 2},
        {"ryczalt", 3, 2024, 8, 7},
        {"samochod", 1, 2024, 103, 9},
    };
    int sprawdzonych = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        przygotujFirme(p.rodzaj, QDate(p.rok, 3, 1));
        KontekstOkna = 0;
        if (p.typ == 103) {
            exec(QStringLiteral("INSERT INTO RV_SAMOCHOD (ID, ID_FIRMY) VALUES (7, ?)"), {FirmaOkna});
            KontekstOkna = 7;
        }
        int kolumn = 0;
        const QStringList wynik = sprawdzKolumny(p.typ, QString::fromLatin1(p.opis), &kolumn);
        EXPECT_EQ(wynik, QStringList()) << wynik.join(u'\n').toStdString();
        EXPECT_EQ(kolumn, p.kolumn);
        sprawdzonych += kolumn;
        KontekstOkna = 0;
        exec(QStringLiteral("DELETE FROM RV_SAMOCHOD"));
        exec(QStringLiteral("DELETE FROM RV_REJESTR_VAT"));
        exec(QStringLiteral("DELETE FROM RV_HISTORIA_DZIALALNOSCI"));
        exec(QStringLiteral("DELETE FROM FIRMA"));
    }
    // The parent reads that the child did its work on its screen.
    std::printf("sprawdzono %d kolumn na %s\n", sprawdzonych, qPrintable(ekran));
}

// Each screen size in a child started on a screen of that size.
TEST_P(EntryWindowFit, EveryColumnKeepsTheFormInsideItsWindowOnASmallAndALargeScreen)
{
    if (!qEnvironmentVariableIsEmpty(ZmiennaEkranu))
        GTEST_SKIP() << "the child runs only the test of its screen";
    if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
        GTEST_SKIP() << "the screen sizes are set through the offscreen platform";
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString nazwaTestu = QString::fromLatin1(t->name());
    const QString filtr = QStringLiteral("--gtest_filter=%1.EveryColumnKeepsTheFormInsideItsWindowOnThisScreen%2")
                              .arg(QString::fromLatin1(t->test_suite_name()), nazwaTestu.mid(nazwaTestu.indexOf(u'/')));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Ekran e : Ekrany) {
        const QString nazwaEkranu = QStringLiteral("%1x%2").arg(e.szerokosc).arg(e.wysokosc);
        SCOPED_TRACE(nazwaEkranu.toStdString());
        QJsonObject ekran{{"name", "Ekran"}, {"x", 0}, {"y", 0}, {"width", e.szerokosc}, {"height", e.wysokosc},
                          {"logicalDpi", 96}, {"logicalBaseDpi", 96}, {"dpr", 1}};
        QJsonObject konfiguracja{{"windowFrameMargins", true}, {"screens", QJsonArray{ekran}}};
        const QString plik = folder.filePath(nazwaEkranu + QStringLiteral(".json"));
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(konfiguracja).toJson());
        f.close();
        QProcess dziecko;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + plik);
        srodowisko.insert(QString::fromLatin1(ZmiennaEkranu), nazwaEkranu);
        dziecko.setProcessEnvironment(srodowisko);
        dziecko.setProcessChannelMode(QProcess::MergedChannels);
        dziecko.start(QCoreApplication::applicationFilePath(), {filtr});
        ASSERT_TRUE(dziecko.waitForStarted(10000));
        const bool skonczone = dziecko.waitForFinished(240000);
        if (!skonczone)
            dziecko.kill(), dziecko.waitForFinished(10000);
        const QString wyjscie = QString::fromLocal8Bit(dziecko.readAll());
        EXPECT_TRUE(skonczone);
        EXPECT_EQ(dziecko.exitCode(), 0) << wyjscie.toStdString();
        EXPECT_TRUE(wyjscie.contains(QStringLiteral("sprawdzono 37 kolumn na ") + nazwaEkranu)) << wyjscie.toStdString();
    }
}

// " Netto", " VAT" and " Brutto" stand over the main line's amounts.
TEST_P(EntryWindowFit, TheMainLinesAmountsHaveTheirHeadings)
{
    przygotujFirme(1, QDate(2024, 3, 1));
    QStringList naglowki;
    bool nadKwotami = false;
    gdyOtwarte<TFZapisKPVat>([&](TFZapisKPVat* f) {
        uspokoj();
        f->CKolumna->setCurrentIndex(0);
        emit f->CKolumna->activated(0);
        uspokoj();
        const qx::vat_ui::TFrNaglowekLiniiVat* n = f->NaglowekMainVAT;
        const qx::vat_ui::TFrLiniaVat* l = f->FrMainLiniaVAT;
        nadKwotami = n->isVisibleTo(f) && n->parentWidget() == f->GMainVAT;
        const std::pair<const QLabel*, const QWidget*> pary[] = {{n->LNetto, l->ENetto}, {n->LVAT, l->EVAT},
                                                                 {n->LBrutto, l->EBrutto}};
        for (const auto& [naglowek, kwota] : pary) {
            naglowki << naglowek->text();
            const QRect g = QRect(naglowek->mapTo(f, QPoint()), naglowek->size());
            const QRect k = QRect(kwota->mapTo(f, QPoint()), kwota->size());
            // Over its amount: the same columns, just above it.
            nadKwotami = nadKwotami && naglowek->isVisibleTo(f) && g.left() == k.left() && g.width() == k.width() &&
                         g.bottom() < k.top() && k.top() - g.bottom() < 3 * naglowek->height();
        }
        f->BAnuluj->click();
    });
    RecordingPresenter p({IDNO, IDNO});
    AddRecord(*dm, 8, nullptr, &dm->EditCommand, true, true);
    EXPECT_EQ(naglowki, (QStringList{QStringLiteral(" Netto"), QStringLiteral(" VAT"), QStringLiteral(" Brutto")}));
    EXPECT_TRUE(nadKwotami);
}

INSTANTIATE_TEST_SUITE_P(Engines, EntryWindowFit, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace window_fit
} // namespace qx::test
