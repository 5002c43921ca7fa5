// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets_ui/asset_card.h"
#include "assets/asset_card.h"
#include "assets/depreciation_settings.h"
#include "assets/records.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/ui/application_exception.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/record_steps.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/widgets.h"
#include "framework/forms/window_helpers.h"
#include "framework/grid/db_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx::assets_ui {

using assets::WartosciST;

namespace {

// Tabs whose captions may take two lines, as tall as their lines.
class PasekZakladek final : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    // The base size covers one line of text, so each line break adds one line spacing to the
    // height. A caption without a break keeps the base size.
    QSize tabSizeHint(int i) const override
    {
        QSize s = QTabBar::tabSizeHint(i);
        s.rheight() += int(tabText(i).count(u'\n')) * fontMetrics().lineSpacing();
        return s;
    }
};

// QTabWidget::setTabBar is protected, hence the subclass. The bar has to be replaced before the
// first page is added, so the constructor does it.
class StronyKarty final : public QTabWidget {
public:
    explicit StronyKarty(QWidget* rodzic) : QTabWidget(rodzic) { setTabBar(new PasekZakladek(this)); }
};

// The caption broken at the space nearest its middle.
QString wDwochWierszach(const QString& napis)
{
    // Positions count the ampersand of the hot letter too. "&Wydatki na ulepszenie" has 22
    // characters, so the middle is 11; its spaces stand at 8 and 11, the second is nearer, and the
    // result is "&Wydatki na" over "ulepszenie".
    const qsizetype srodek = napis.size() / 2;
    qsizetype przerwa = -1;
    // The comparison is strict, so of two spaces equally far from the middle the earlier one wins.
    for (qsizetype i = 0; i < napis.size(); ++i)
        if (napis.at(i) == u' ' && (przerwa < 0 || qAbs(i - srodek) < qAbs(przerwa - srodek)))
            przerwa = i;
    // A caption of one word, such as "Po&dstawowe", has no place to break and comes back
    // unchanged.
    if (przerwa < 0)
        return napis;
    QString wynik = napis;
    // The break replaces the space, so the length stays the same and no line starts or ends with a
    // stray blank.
    wynik[przerwa] = u'\n';
    return wynik;
}

// The length limits what the user can type, in characters. The object name is read as Latin-1, so
// names passed here must keep to plain letters.
QLineEdit* tekst(QWidget* rodzic, const char* nazwa, int dlugosc)
{
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setMaxLength(dlugosc);
    return e;
}

TQXDateEdit* dataEdit(QWidget* rodzic, const char* nazwa)
{
    auto* e = new TQXDateEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    return e;
}

// Two decimals are the default for amounts; a caller that needs another precision, such as the
// depreciation rate, sets Decimals again afterwards.
TQXNumEdit* kwota(QWidget* rodzic, const char* nazwa)
{
    auto* e = new TQXNumEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->Decimals = 2;
    return e;
}

// Adding items to an empty combo box selects the first one and emits currentIndexChanged. The form
// connects its handlers after creating the lists, so this first change starts none of them.
QComboBox* lista(QWidget* rodzic, const char* nazwa, const QStringList& pozycje, bool edytowalna = false)
{
    auto* e = new QComboBox(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setEditable(edytowalna);
    e->addItems(pozycje);
    return e;
}

// The page's index is simply the order of the calls, since each one appends a tab. The widget
// pointer that comes back lets callers recognise a page without knowing its index.
QWidget* strona(QTabWidget* strony, const char* nazwa, const QString& tytul)
{
    auto* s = new QWidget(strony);
    s->setObjectName(QString::fromLatin1(nazwa));
    strony->addTab(s, tytul);
    return s;
}

} // namespace

// The order matters here: the tree and the empty pages come first, then the controls on them, then
// the signal connections and the field bindings, which use the pointers the zbuduj methods have
// filled in.
TFSrodekTrwaly::TFSrodekTrwaly(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FSrodekTrwaly"));
    auto* uklad = new QHBoxLayout(Klient);
    ftDrzewoOpcji = new QTreeWidget(Klient);
    ftDrzewoOpcji->setObjectName(QStringLiteral("ftDrzewoOpcji"));
    ftDrzewoOpcji->setHeaderHidden(true);
    for (const char* wezel :
         {"Dane po<u>d</u>stawowe", "Parametry a<u>m</u>ortyzacji", "<u>O</u>peracje na środku trwałym",
          "<u>W</u>ydatki na ulepszenie", "<u>K</u>woty niepodlegające zaliczeniu w koszty",
          "Pła<u>t</u>ności i rozliczenia operacji przyjęcia", "<u>H</u>istoria środka trwałego"})
    {
        // Shown plain; the hot letter's mark leads the page switching.
        const QString z = QString::fromUtf8(wezel);
        auto* w = new QTreeWidgetItem(ftDrzewoOpcji, QStringList{QString(z).remove(QStringLiteral("<u>")).remove(QStringLiteral("</u>"))});
        // The marked text is kept beside the visible caption, under its own data role. Its
        // underlined letters, d, m, O, W, K, t and H, are the same ones the tab captions below
        // mark with an ampersand; a letter changed in one place has to be changed in the other.
        w->setData(0, Qt::UserRole + 1, z);
    }
    ftDrzewoOpcji->resizeColumnToContents(0);
    // The width is fixed to the longest caption plus both frame edges and 8 spare pixels, so that
    // all further room goes to the pages.
    ftDrzewoOpcji->setFixedWidth(ftDrzewoOpcji->columnWidth(0) + 2 * ftDrzewoOpcji->frameWidth() + 8);
    pcSrodekTrwaly = new StronyKarty(Klient);
    pcSrodekTrwaly->setObjectName(QStringLiteral("pcSrodekTrwaly"));
    uklad->addWidget(ftDrzewoOpcji);
    // Its pages are taller than a 768-px screen: they scroll up and down there.
    uklad->addWidget(PrzewijanaPionowo(pcSrodekTrwaly, Klient), 1);
    // The page-change handler compares tab indexes with assets::StronaPodstawowe and
    // assets::StronaAmortyzacja, so these calls must stay in the order those constants expect. The
    // other pages are recognised there by their widget.
    TSSrodekTrwaly = strona(pcSrodekTrwaly, "TSSrodekTrwaly", QStringLiteral("Po&dstawowe"));
    TSAmortyzacja = strona(pcSrodekTrwaly, "TSAmortyzacja", QStringLiteral("A&mortyzacja"));
    TSOperacje = strona(pcSrodekTrwaly, "TSOperacje", QStringLiteral("&Operacje"));
    TabWydatki = strona(pcSrodekTrwaly, "TabWydatki", QStringLiteral("&Wydatki na ulepszenie"));
    tsKwotyNiepodlegajace =
        strona(pcSrodekTrwaly, "tsKwotyNiepodlegajace", QStringLiteral("&Kwoty niepodlegające zaliczeniu w koszty"));
    tbPlatnosci = strona(pcSrodekTrwaly, "tbPlatnosci", QStringLiteral("Pła&tności"));
    TabHistoria = strona(pcSrodekTrwaly, "TabHistoria", QStringLiteral("&Historia środka trwałego"));
    // This has to run before zbudujAmortyzacje, which connects to ERodzaj, a control created on
    // the basic page.
    zbudujPodstawowe();
    zbudujAmortyzacje();
    zbudujOperacje();
    // FrSTOperacjaB is read here, so zbudujOperacje must come first. zbudujWydatki builds its page
    // and also returns its buttons, which join the two operation buttons in one list.
    przyciskiOperacji_ = QList<QPushButton*>{FrSTOperacjaB->BInsert, FrSTOperacjaB->BPlan} + zbudujWydatki();
    zbudujKwotyNiepodlegajace();
    zbudujPlatnosciIHistorie();
    // Where the tabs side by side are wider than the screen leaves them, the
    // long captions take two lines, so that every tab shows whole.
    if (const QScreen* ekran = QGuiApplication::primaryScreen();
        ekran && ftDrzewoOpcji->width() + pcSrodekTrwaly->tabBar()->sizeHint().width() + 60 >
                     ekran->availableGeometry().width())
        for (int i = 0; i < pcSrodekTrwaly->count(); ++i)
            pcSrodekTrwaly->setTabText(i, wDwochWierszach(pcSrodekTrwaly->tabText(i)));
    // The tree leads only when the user moves in it: the pages' own marking
    // of their node may make an item current.
    connect(ftDrzewoOpcji, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* w) {
        // Clicking the node that is already current emits no currentItemChanged, so clicks are
        // handled on their own. The node is made current first, because the switching call starts
        // from the tree.
        ftDrzewoOpcji->setCurrentItem(w);
        AktywujZakladkeWgLitery(ftDrzewoOpcji, pcSrodekTrwaly, ftDrzewoOpcji);
    });
    connect(ftDrzewoOpcji, &QTreeWidget::currentItemChanged, this, [this] {
        // This covers moving through the tree with the keyboard. Without the focus test a node
        // made current by code would turn the page too.
        if (ftDrzewoOpcji->hasFocus())
            AktywujZakladkeWgLitery(ftDrzewoOpcji, pcSrodekTrwaly, ftDrzewoOpcji);
    });
    // Every page change ends up here, whether it came from a tab, the tree or PokazStrone. The
    // steps run in a fixed order: mark the node, write the page being left, remember the new page,
    // then run the Show step of the page being entered, so that it follows the writing.
    connect(pcSrodekTrwaly, &QTabWidget::currentChanged, this, [this](int strona) {
        AktywujZakladkeWgLitery(ftDrzewoOpcji, pcSrodekTrwaly, pcSrodekTrwaly);
        // The marked node becomes current too, so that the tree taking the
        // focus later does not lead back to its old node.
        if (!ftDrzewoOpcji->selectedItems().isEmpty()) {
            // Without the blocker, setCurrentItem would emit currentItemChanged and, with the
            // focus in the tree, start another page switch from inside this one.
            const QSignalBlocker b(ftDrzewoOpcji);
            ftDrzewoOpcji->setCurrentItem(ftDrzewoOpcji->selectedItems().first());
        }
        // Leaving the depreciation page writes it, so that other pages see it.
        if (wczytana_ && poprzedniaStrona_ == assets::StronaAmortyzacja && strona != poprzedniaStrona_)
            WykonajZKomunikatem([this] { ZapiszZakladkeAmortyzacji(); });
        // poprzedniaStrona_ still holds the page being left at this point. Nothing is written
        // before wczytana_ is set, so page changes made while the form is being prepared do not
        // store half-filled controls.
        if (wczytana_ && poprzedniaStrona_ == assets::StronaPodstawowe && strona != poprzedniaStrona_)
            WykonajZKomunikatem([this] { ZapiszZakladkePodstawowa(); });
        if (wczytana_ && pcSrodekTrwaly->widget(poprzedniaStrona_) == TabWydatki && strona != poprzedniaStrona_)
            WykonajZKomunikatem([this] { TabWydatkiHide(); });
        // This must follow the leaving steps, which compare against the old value. Set any
        // earlier, it would equal the new page and nothing would be written.
        poprzedniaStrona_ = strona;
        UstawDostepnoscPlanu();
        if (wczytana_ && pcSrodekTrwaly->widget(strona) == TabWydatki)
            WykonajZKomunikatem([this] { TabWydatkiShow(); });
        if (wczytana_ && pcSrodekTrwaly->widget(strona) == tbPlatnosci)
            WykonajZKomunikatem([this] { tbPlatnosciShow(); });
        if (wczytana_ && pcSrodekTrwaly->widget(strona) == TabHistoria)
            WykonajZKomunikatem([this] { TabHistoriaShow(); });
    });
    // This connection has no wczytana_ test, so the heading follows the name while the card is
    // being filled as well as while the user types.
    connect(ENazwa, &QLineEdit::textChanged, LabelName, &QLabel::setText);
    connect(BKRST, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BKRSTClick(); }); });
    connect(BMiejsce, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BMiejsceClick(); }); });
    // Setting the status from code emits the same signal as a choice by the user. The wczytana_
    // test keeps the handler from reacting to values that only come from filling the card.
    connect(EStatus, &QComboBox::currentIndexChanged, this, [this] {
        if (wczytana_)
            WykonajZKomunikatem([this] { EStatusChange(); });
    });
    // Unlike its neighbours, this handler is not held back by wczytana_, so it also runs when code
    // sets the date during loading.
    connect(EData_Zbycia, &QDateEdit::dateChanged, this, [this] { EData_ZbyciaChange(); });
    connect(EDataWprowadzenia, &QDateEdit::dateChanged, this, [this] {
        if (wczytana_)
            WykonajZKomunikatem([this] { EDataWprowadzeniaChange(); });
    });

    // Each call ties a column to its control, with a letter for the kind: 'd' for date edits, 'l'
    // for fixed lists, 'a' for text and 'b' for the check box. The editable list of reasons counts
    // as text. The column names recur as parameter names in both SQL commands below, so a renamed
    // field must be changed in all three places.
    DodajPole(QStringLiteral("DATA_WPROWADZENIA"), u'd', EDataWprowadzenia);
    DodajPole(QStringLiteral("SPOSOB_AMORTYZACJI"), u'l', EMetodaAmortyzacji);
    DodajPole(QStringLiteral("NR_DOWODU_ZBYCIA"), u'a', ENrDowoduZbycia);
    DodajPole(QStringLiteral("DATA_AKTUALIZACJI"), u'd', EDataAktualizacji);
    DodajPole(QStringLiteral("DATA_ZBYCIA"), u'd', EData_Zbycia);
    DodajPole(QStringLiteral("NR_DOKUMENTU_OT"), u'a', EDokumentOT);
    DodajPole(QStringLiteral("UWAGI"), u'a', EUwagi);
    DodajPole(QStringLiteral("NAZWA"), u'a', ENazwa);
    DodajPole(QStringLiteral("NR_INWENTARZOWY"), u'a', ENrInwentarzowy);
    DodajPole(QStringLiteral("PRZYCZYNA_LIKWIDACJI"), u'a', EPrzyczynaLikwidacji);
    DodajPole(QStringLiteral("STATUS"), u'l', EStatus);
    DodajPole(QStringLiteral("NR_FAKTURY_ZAKUPU"), u'a', ENrFakturyZakupu);
    DodajPole(QStringLiteral("DATA_ZAKUPU"), u'd', EDataZakupu);
    DodajPole(QStringLiteral("NiePodlega24D"), u'b', cbNiePodlega24D);
    DodajPole(QStringLiteral("RODZAJ"), u'l', ERodzaj);
    // KOD_KST, LICZBA_PORZADKOWA and the three amounts are bound by hand:
    // "[Wybierz]" is no code, the number is an integer, money 1/10000.

    InsertCommand = QStringLiteral(
        "insert into RV_SRODEK_TRWALY (id, id_firmy, id_krst, id_miejsca, nazwa, nr_inwentarzowy, rodzaj,"
        " nr_faktury_zakupu, data_zakupu, data_wprowadzenia, status, data_zbycia, przyczyna_likwidacji, sezony,"
        " odpis_sezonowy, sposob_amortyzacji, NR_DOWODU_ZBYCIA, DATA_AKTUALIZACJI, NR_DOKUMENTU_OT, UWAGI,"
        " ODPIS_SEZONOWY_SPOSOB, KOD_KST, LICZBA_PORZADKOWA, WARTOSC_NABYCIA, STOPIEN_ODLICZ_VAT, NIE_PODLEGA_AMORT,"
        " TRYB_ODLICZENIA, NiePodlega24D) values (:ID, :ID_Firmy, :ID_KRST, :ID_Miejsca, :NAZWA, :NR_INWENTARZOWY,"
        " :RODZAJ, :NR_FAKTURY_ZAKUPU, :DATA_ZAKUPU, :DATA_WPROWADZENIA, :STATUS, :DATA_ZBYCIA, :PRZYCZYNA_LIKWIDACJI,"
        " :Sezony, :ODPIS_SEZONOWY, :SPOSOB_AMORTYZACJI, :NR_DOWODU_ZBYCIA, :DATA_AKTUALIZACJI, :NR_DOKUMENTU_OT,"
        " :UWAGI, :ODPIS_SEZONOWY_SPOSOB, :KOD_KST, :LICZBA_PORZADKOWA, :WARTOSC_NABYCIA, :STOPIEN_ODLICZ_VAT,"
        " :NIE_PODLEGA_AMORT, :TRYB_ODLICZENIA, :NiePodlega24D)");
    // The update sets the same 27 columns that the insert fills besides id, which serves here as
    // the key in the where clause. A new column belongs in both commands, and its parameter needs
    // a value on every save, because the whole row is rewritten.
    UpdateCommand = QStringLiteral(
        "update RV_SRODEK_TRWALY set id_firmy = :ID_Firmy, id_krst = :ID_KRST, id_miejsca = :ID_Miejsca,"
        " nazwa = :NAZWA, nr_inwentarzowy = :NR_INWENTARZOWY, rodzaj = :RODZAJ, nr_faktury_zakupu = :NR_FAKTURY_ZAKUPU,"
        " data_zakupu = :DATA_ZAKUPU, data_wprowadzenia = :DATA_WPROWADZENIA, status = :STATUS,"
        " data_zbycia = :DATA_ZBYCIA, przyczyna_likwidacji = :PRZYCZYNA_LIKWIDACJI, sezony = :Sezony,"
        " odpis_sezonowy = :ODPIS_SEZONOWY, sposob_amortyzacji = :SPOSOB_AMORTYZACJI,"
        " NR_DOWODU_ZBYCIA = :NR_DOWODU_ZBYCIA, DATA_AKTUALIZACJI = :DATA_AKTUALIZACJI,"
        " NR_DOKUMENTU_OT = :NR_DOKUMENTU_OT, UWAGI = :UWAGI, ODPIS_SEZONOWY_SPOSOB = :ODPIS_SEZONOWY_SPOSOB,"
        " KOD_KST = :KOD_KST, LICZBA_PORZADKOWA = :LICZBA_PORZADKOWA, WARTOSC_NABYCIA = :WARTOSC_NABYCIA,"
        " STOPIEN_ODLICZ_VAT = :STOPIEN_ODLICZ_VAT, NIE_PODLEGA_AMORT = :NIE_PODLEGA_AMORT,"
        " TRYB_ODLICZENIA = :TRYB_ODLICZENIA, NiePodlega24D = :NiePodlega24D where id = :ID");
}

// Only creates and lays out the controls; their signals are connected in the constructor and in
// zbudujAmortyzacje. The page or a group box on it is the parent of each control, so they are
// deleted together with the page.
void TFSrodekTrwaly::zbudujPodstawowe()
{
    QWidget* s = TSSrodekTrwaly;
    auto* u = new QVBoxLayout(s);
    auto* f = new QFormLayout;
    ENazwa = tekst(s, "ENazwa", 100);
    ENrInwentarzowy = tekst(s, "ENrInwentarzowy", 20);
    ERodzaj = lista(s, "ERodzaj", {QStringLiteral("Środek trwały"), QStringLiteral("Wartość niematerialna lub prawna")});
    EKRST = tekst(s, "EKRST", 9);
    BKRST = new QPushButton(QStringLiteral("..."), s);
    BKRST->setObjectName(QStringLiteral("BKRST"));
    BKRST->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    auto* krst = new QHBoxLayout;
    krst->addWidget(EKRST);
    krst->addWidget(BKRST);
    // Nine characters keep the number at 999999999 or less, which still fits a 32-bit integer.
    ELp = tekst(s, "ELp", 9);
    ELp->setInputMask(QString());
    EUwagi = tekst(s, "EUwagi", 200);
    f->addRow(QStringLiteral("Nazwa"), ENazwa);
    f->addRow(QStringLiteral("Nr inwentarzowy"), ENrInwentarzowy);
    f->addRow(QStringLiteral("Rodzaj"), ERodzaj);
    f->addRow(QStringLiteral("Symbol KŚT"), krst);
    f->addRow(QStringLiteral("Liczba porządkowa"), ELp);
    f->addRow(QStringLiteral("&Uwagi :"), EUwagi);
    u->addLayout(f);

    auto* nabycie = new QGroupBox(QStringLiteral("Nabycie "), s);
    auto* fn = new QFormLayout(nabycie);
    ENrFakturyZakupu = tekst(nabycie, "ENrFakturyZakupu", 40);
    EDataZakupu = dataEdit(nabycie, "EDataZakupu");
    fn->addRow(QStringLiteral("Nr dowodu"), ENrFakturyZakupu);
    fn->addRow(QStringLiteral("Data"), EDataZakupu);
    auto* przyjecie = new QGroupBox(QStringLiteral("Przyjęcie do użytkowania "), s);
    auto* fp = new QFormLayout(przyjecie);
    EDataWprowadzenia = dataEdit(przyjecie, "EDataWprowadzenia");
    EDokumentOT = tekst(przyjecie, "EDokumentOT", 40);
    fp->addRow(QStringLiteral("Data"), EDataWprowadzenia);
    fp->addRow(QStringLiteral("Nr dowodu przyjęcia"), EDokumentOT);
    auto* rzad = new QHBoxLayout;
    rzad->addWidget(nabycie);
    rzad->addWidget(przyjecie);
    u->addLayout(rzad);

    auto* przech = new QGroupBox(QStringLiteral("Przechowywanie,status"), s);
    auto* fs = new QFormLayout(przech);
    // The place is shown in a label, so it cannot be typed; the button beside it is the way to
    // choose one.
    PMiejsce = new QLabel(przech);
    PMiejsce->setObjectName(QStringLiteral("PMiejsce"));
    PMiejsce->setFrameShape(QFrame::StyledPanel);
    BMiejsce = new QPushButton(QStringLiteral("..."), przech);
    BMiejsce->setObjectName(QStringLiteral("BMiejsce"));
    BMiejsce->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    auto* miejsce = new QHBoxLayout;
    miejsce->addWidget(PMiejsce, 1);
    miejsce->addWidget(BMiejsce);
    EDataAktualizacji = dataEdit(przech, "EDataAktualizacji");
    // The positions are Aktywny 0, Nieaktywny 1 and Wykreślony 2. Code that goes by the index
    // depends on this order, so a new status belongs at the end.
    EStatus = lista(przech, "EStatus",
                    {QStringLiteral("Aktywny"), QStringLiteral("Nieaktywny"), QStringLiteral("Wykreślony")});
    fs->addRow(QStringLiteral("Miejsce przechowywania"), miejsce);
    fs->addRow(QStringLiteral("Data ostatniej aktualizacji"), EDataAktualizacji);
    fs->addRow(QStringLiteral("Status"), EStatus);
    auto* wykreslenie = new QGroupBox(QStringLiteral("Wykreślenie"), s);
    auto* fw = new QFormLayout(wykreslenie);
    LabelZbycie = new QLabel(QStringLiteral("Data wykreślenia"), wykreslenie);
    EData_Zbycia = dataEdit(wykreslenie, "EData_Zbycia");
    // The last argument makes the list editable: the four reasons are suggestions, and the user
    // may enter another one.
    EPrzyczynaLikwidacji = lista(wykreslenie, "EPrzyczynaLikwidacji",
                                 {QStringLiteral("sprzedaż"), QStringLiteral("darowizna"), QStringLiteral("likwidacja"),
                                  QStringLiteral("przekształcenie")},
                                 true);
    ENrDowoduZbycia = tekst(wykreslenie, "ENrDowoduZbycia", 40);
    fw->addRow(LabelZbycie, EData_Zbycia);
    fw->addRow(QStringLiteral("Przyczyna wykreślenia"), EPrzyczynaLikwidacji);
    fw->addRow(QStringLiteral("Nr dowodu wykreślenia"), ENrDowoduZbycia);
    auto* rzad2 = new QHBoxLayout;
    rzad2->addWidget(przech);
    rzad2->addWidget(wykreslenie);
    u->addLayout(rzad2);

    auto* dodatkowe = new QGroupBox(QStringLiteral("Dane dodatkowe"), s);
    auto* fd = new QFormLayout(dodatkowe);
    EWartoscNabycia = kwota(dodatkowe, "EWartoscNabycia");
    // Read-only stops typing, not code: the value can still be set by the form, and it is saved
    // with the card as WARTOSC_NABYCIA.
    EWartoscNabycia->setReadOnly(true);
    EStopienOdliczenia = kwota(dodatkowe, "EStopienOdliczenia");
    fd->addRow(QStringLiteral("Wartość nabycia"), EWartoscNabycia);
    fd->addRow(QStringLiteral("% odliczenia VAT"), EStopienOdliczenia);
    u->addWidget(dodatkowe);
    cbNiePodlega24D = new QCheckBox(
        QStringLiteral("Nie uwzględniaj tego środka trwałego w operacjach związanych z art 24d ustawy PDOF"), s);
    cbNiePodlega24D->setObjectName(QStringLiteral("cbNiePodlega24D"));
    u->addWidget(cbNiePodlega24D);
    u->addStretch();
}

void TFSrodekTrwaly::zbudujAmortyzacje()
{
    QWidget* s = TSAmortyzacja;
    auto* u = new QVBoxLayout(s);
    auto* f = new QFormLayout;
    // The choice of methods is asked for as of today's date, at the moment the form is built.
    EMetodaAmortyzacji = lista(s, "EMetodaAmortyzacji", assets::ListaMetod(QDate::currentDate()));
    EStawka = kwota(s, "EStawka");
    // Replaces the two decimals set by kwota, so a rate such as 2.125 keeps its last digit.
    EStawka->Decimals = 3;
    LStawka = new QLabel(QStringLiteral("Sta&wka amortyzacji"), s);
    LStawka->setBuddy(EStawka);
    auto* lm = new QLabel(QStringLiteral("S&trategia amortyzacji"), s);
    lm->setBuddy(EMetodaAmortyzacji);
    f->addRow(lm, EMetodaAmortyzacji);
    f->addRow(LStawka, EStawka);
    u->addLayout(f);
    gbLimitAmortyzacji50kE = new QGroupBox(s);
    gbLimitAmortyzacji50kE->setObjectName(QStringLiteral("gbLimitAmortyzacji50kE"));
    auto* fl = new QFormLayout(gbLimitAmortyzacji50kE);
    Label22 = new QLabel(QStringLiteral("Pozostało do wykorzystania w "), gbLimitAmortyzacji50kE);
    neLimitRoku = kwota(gbLimitAmortyzacji50kE, "neLimitRoku");
    neLimitRoku->setReadOnly(true);
    neLimitDlaTegoST = kwota(gbLimitAmortyzacji50kE, "neLimitDlaTegoST");
    neLimitDlaTegoST->setReadOnly(true);
    Label26 = new QLabel(QStringLiteral("Do odpisu w ramach tego ŚT "), gbLimitAmortyzacji50kE);
    neLimitSTDoOdpisu = kwota(gbLimitAmortyzacji50kE, "neLimitSTDoOdpisu");
    bUzyjMaksimum = new QPushButton(QStringLiteral("Użyj maksymalnej kwoty do odpisu"), gbLimitAmortyzacji50kE);
    fl->addRow(Label22, neLimitRoku);
    fl->addRow(QStringLiteral("Maksymalny odpis dla tego ŚT"), neLimitDlaTegoST);
    fl->addRow(Label26, neLimitSTDoOdpisu);
    fl->addRow(bUzyjMaksimum);
    // The limit group starts hidden and takes no room in the layout until other code shows it.
    gbLimitAmortyzacji50kE->setVisible(false);
    u->addWidget(gbLimitAmortyzacji50kE);
    // textChanged fires for values set by code as well as for typing, and there is no wczytana_
    // test here, so neLimitSTDoOdpisuChange runs in both cases.
    connect(neLimitSTDoOdpisu, &QLineEdit::textChanged, this,
            [this] { WykonajZKomunikatem([this] { neLimitSTDoOdpisuChange(); }); });
    connect(bUzyjMaksimum, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { bUzyjMaksimumClick(); }); });
    GBOkresyOdpisow = new QGroupBox(QStringLiteral("O&kresy odpisów "), s);
    auto* lo = new QHBoxLayout(GBOkresyOdpisow);
    QXRMiesieczny = new QRadioButton(QStringLiteral("Odpis &miesięczny"), GBOkresyOdpisow);
    QXRKwartalny = new QRadioButton(QStringLiteral("Odpis &kwartalny"), GBOkresyOdpisow);
    QXRRoczny = new QRadioButton(QStringLiteral("Odpis &roczny"), GBOkresyOdpisow);
    // Radio buttons with the same parent exclude one another, so this group and the seasonal one
    // below each keep a choice of their own. Monthly as the start value agrees with the twelve
    // months ticked below.
    QXRMiesieczny->setChecked(true);
    for (QRadioButton* r : {QXRMiesieczny, QXRKwartalny, QXRRoczny})
        lo->addWidget(r);
    u->addWidget(GBOkresyOdpisow);
    GBOdpisSezonowy = new QGroupBox(QStringLiteral("Odpis sezono&wy - zachowaj wartość odpisu "), s);
    auto* ls = new QHBoxLayout(GBOdpisSezonowy);
    QXRKwotaCalkowita = new QRadioButton(QStringLiteral("&rocznego"), GBOdpisSezonowy);
    QXRKwotaCzesciowa = new QRadioButton(QStringLiteral("&miesięcznego"), GBOdpisSezonowy);
    QXRKwotaCalkowita->setChecked(true);
    ls->addWidget(QXRKwotaCalkowita);
    ls->addWidget(QXRKwotaCzesciowa);
    u->addWidget(GBOdpisSezonowy);
    GBMiesiaceOdpisow = new QGroupBox(QStringLiteral("&Miesiące odpisów"), s);
    GBMiesiaceOdpisow->setObjectName(QStringLiteral("GBMiesiaceOdpisow"));
    auto* lmies = new QGridLayout(GBMiesiaceOdpisow);
    // The two arrays run in parallel, January first. Index 9 gives the box CPazdziernik with the
    // caption X, placed in row 9 / 6 = 1 and column 9 % 6 = 3. Miesiace is filled in the same
    // order, so a position in it is the month number less one.
    const char* nazwy[] = {"CStyczen", "CLuty",     "CMarzec",   "CKwiecien", "CMaj",      "CCzerwiec",
                           "CLipiec",  "CSierpien", "CWrzesien", "CPazdziernik", "CListopad", "CGrudzien"};
    const char* rzymskie[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    for (int i = 0; i < 12; ++i) {
        auto* m = new QCheckBox(QString::fromLatin1(rzymskie[i]), GBMiesiaceOdpisow);
        m->setObjectName(QString::fromLatin1(nazwy[i]));
        m->setChecked(true);
        Miesiace.append(m);
        lmies->addWidget(m, i / 6, i % 6);
        // clicked comes from the user, not from setChecked, so code that ticks months itself must
        // also set these enabled states. QXBZaznaczWszystkie is created only after the loop, which
        // works because the lambda reads the member when the click happens.
        connect(m, &QCheckBox::clicked, this, [this] {
            // 4095 is 2^12 - 1, twelve one bits for the twelve boxes. With every month ticked
            // there is nothing seasonal to choose and nothing left to tick, so the three controls
            // are disabled.
            const bool inne = PobierzMiesiaceOdpisow() != 4095;
            for (QWidget* w : std::initializer_list<QWidget*>{QXRKwotaCalkowita, QXRKwotaCzesciowa, QXBZaznaczWszystkie})
                w->setEnabled(inne);
        });
        // Events for each month box pass through the form's eventFilter before the box itself gets
        // them.
        m->installEventFilter(this);
    }
    QXBZaznaczWszystkie = new QPushButton(QStringLiteral("&Wszystkie"), GBMiesiaceOdpisow);
    lmies->addWidget(QXBZaznaczWszystkie, 2, 0, 1, 2);
    u->addWidget(GBMiesiaceOdpisow);
    GBParametryAmortyzacji = new QGroupBox(QStringLiteral("Parametry amortyzacji"), s);
    auto* lp = new QVBoxLayout(GBParametryAmortyzacji);
    lp->addWidget(new QLabel(
        QStringLiteral("Współczynniki podwyższające i obniżające stawkę amortyzacji oraz w czasie trwania amortyzacji"),
        GBParametryAmortyzacji));
    auto* rp = new QHBoxLayout;
    DBGParametryAmortyzacji = new TQXDBGrid(GBParametryAmortyzacji);
    DBGParametryAmortyzacji->setObjectName(QStringLiteral("DBGParametryAmortyzacji"));
    DBGParametryAmortyzacji->setMinimumHeight(90);
    lp->addWidget(DBGParametryAmortyzacji);
    BInsert = new QPushButton(QStringLiteral("&Dodaj"), GBParametryAmortyzacji);
    BUpdate = new QPushButton(QStringLiteral("&Popraw"), GBParametryAmortyzacji);
    BDel = new QPushButton(QStringLiteral("&Usuń"), GBParametryAmortyzacji);
    BDefault = new QPushButton(QStringLiteral("&Wstaw brakujące"), GBParametryAmortyzacji);
    // setShortcut replaces the Alt shortcut that the button took from its caption. Setting the
    // text again later would bring the caption's letter back and drop the key given here, so the
    // text comes first. BDel gets no key of its own and keeps Alt+U.
    BInsert->setShortcut(QKeySequence(Qt::Key_Insert));
    BUpdate->setShortcut(QKeySequence(Qt::Key_F2));
    BDefault->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    for (QPushButton* b : {BInsert, BUpdate, BDel, BDefault})
        rp->addWidget(b);
    rp->addStretch();
    lp->addLayout(rp);
    u->addWidget(GBParametryAmortyzacji);
    // Carried from loading to saving only (the amounts-not-charged page's).
    auto* gbDotacja = new QGroupBox(QStringLiteral("Kwota nie podlegająca zaliczeniu"), s);
    auto* ld = new QHBoxLayout(gbDotacja);
    EDotacja = kwota(gbDotacja, "EDotacja");
    rbKwotowo = new QRadioButton(QStringLiteral("kwotowo"), gbDotacja);
    rbProcentowo = new QRadioButton(QStringLiteral("procentowo"), gbDotacja);
    ld->addWidget(EDotacja);
    ld->addWidget(rbKwotowo);
    ld->addWidget(rbProcentowo);
    u->addWidget(gbDotacja);
    // The controls are hidden with their group but still hold their values, so loading and saving
    // can use them as if they were visible.
    gbDotacja->setVisible(false);
    u->addStretch();
    // Turns a method of the form into a slot that runs it through WykonajZKomunikatem. The method
    // pointer is captured by value, because the slot outlives this function, and the checked flag
    // sent by clicked is dropped.
    const auto obsluga = [this](auto metoda) { return [this, metoda] { WykonajZKomunikatem([this, metoda] { (this->*metoda)(); }); }; };
    connect(QXRMiesieczny, &QRadioButton::clicked, this, obsluga(&TFSrodekTrwaly::QXRMiesiecznyClick));
    // The quarterly and yearly choices pass their length in months, 3 and 12, and then set the
    // seasonal option to the yearly amount. The monthly choice has its own handler.
    connect(QXRKwartalny, &QRadioButton::clicked, this, [this] {
        UstawMiesiaceOkresu(3);
        QXRKwotaCalkowita->setChecked(true);
    });
    connect(QXRRoczny, &QRadioButton::clicked, this, [this] {
        UstawMiesiaceOkresu(12);
        QXRKwotaCalkowita->setChecked(true);
    });
    connect(QXBZaznaczWszystkie, &QPushButton::clicked, this, obsluga(&TFSrodekTrwaly::QXBZaznaczWszystkieClick));
    connect(BInsert, &QPushButton::clicked, this, obsluga(&TFSrodekTrwaly::BInsertClick));
    connect(BUpdate, &QPushButton::clicked, this, obsluga(&TFSrodekTrwaly::BUpdateClick));
    connect(BDel, &QPushButton::clicked, this, obsluga(&TFSrodekTrwaly::BDelClick));
    // A double click in the grid does the same as the edit button and goes by its enabled state,
    // so a card where editing is disabled cannot be changed this way.
    connect(DBGParametryAmortyzacji, &QAbstractItemView::doubleClicked, this, [this] {
        if (BUpdate->isEnabled())
            WykonajZKomunikatem([this] { BUpdateClick(); });
    });
    connect(BDefault, &QPushButton::clicked, this, obsluga(&TFSrodekTrwaly::BDefaultClick));
    connect(ERodzaj, &QComboBox::currentIndexChanged, this, [this] {
        if (wczytana_)
            WykonajZKomunikatem([this] { ERodzajChange(); });
    });
    // wZmianie_ is a second guard besides wczytana_: while it is set, the selection can change
    // without starting the handler again.
    connect(EMetodaAmortyzacji, &QComboBox::currentIndexChanged, this, [this] {
        if (wczytana_ && !wZmianie_)
            WykonajZKomunikatem([this] { EMetodaAmortyzacjiChange(); });
    });
}

// Prefers the connection of the form's own command, so that other queries run on the same one.
// Where there is no command, or it has no connection, the data module's edit connection is used.
qx::db::Connection& TFSrodekTrwaly::polaczenie() const
{
    return Polecenie && Polecenie->Connection ? Polecenie->Connection->Physical() : DataM->EditConnection.Physical();
}

// Goes through currentChanged like a click on a tab, so the page being left is written and the new
// one runs its Show step. Asking for the page already shown emits nothing.
void TFSrodekTrwaly::PokazStrone(int strona)
{
    pcSrodekTrwaly->setCurrentIndex(strona);
}

// Ties everything to type number 31: the factory that opens the form and the two settings of its
// record steps. The number must be the same in all three calls.
void registerAssetCardType(ObjectTypeRegistry& registry)
{
    // An owner that is not a widget makes qobject_cast return null; the form is then created
    // without a parent, and no parent deletes it.
    registry.registerEditForm(31, [](QObject* owner) { return new TFSrodekTrwaly(qobject_cast<QWidget*>(owner)); });
    // A second session on an open card is refused at once.
    KrokiTypu(31).OdmowaGdyWEdycji = true;
    // The linked documents and the operation history show the saved card.
    KrokiTypu(31).OdswiezanePoZapisie = {83, 93};
}

} // namespace qx::assets_ui
