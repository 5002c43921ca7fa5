// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration window and its toolbar page.
#include "firms_ui/configuration_window.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/messages/emess_out.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "core/settings/program_options.h"
#include "core/settings/user_files.h"
#include "firms/configuration.h"
#include "firms_ui/users_lists.h"
#include "framework/parameter_list.h"
#include "shell/menu/menu_commands.h"
#include "shell/menu/menu_items.h"
#include "shell/ribbon/ribbon_icons.h"
#include "shell/ribbon/ribbon_menu.h"
#include "shell/toolbars/toolbars.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx::firms_ui {

// Builds the configuration window, a tree of fourteen entries beside a stack of pages, and moves
// the program's options into its fields and back. The constructor creates the widgets and then
// calls wczytaj, which fills them from the globals OpcjeProgramu and OpcjeIni; BOKClick validates,
// copies the fields into the same globals and writes them out. Toolbar layouts go through uklad(),
// which is either the main window's live layout or a local copy kept in UserIni. A few controls
// act at once instead of waiting for BOKClick: the ribbon box and the e-declarations box.
// Archiving pages and SMS pages depend on function hooks that may be empty, RamkiArchiwizacji
// being the one defined here.
TRamkiArchiwizacji RamkiArchiwizacji;

namespace {

// The position in this table is the page number everywhere: it is the tree item's user data, the
// index in Strony, the index in the constructor's v array and the tag taken by PokazStrone.
// Inserting an entry in the middle shifts the page numbers that callers pass and the fixed
// archiving range 10 to 12.
const char* const Wezly[14] = {"Wygląd interfejsu", "Kolory", "Wygląd menu aplikacji", "Przeglądarki", "Program",
                               "Wprowadzanie danych", "Monitoring", "Deklaracje", "E-deklaracje",
                               "Alert zadań do wykonania", "Archiwizacja bazy danych", "Parametry archiwizacji",
                               "Historia archiwizacji", "Wysyłka SMS"};
// Headings shown on the pages, matched to Wezly by index. They differ from the tree captions at 2,
// 6 and 9, so the two tables can't be merged.
const char* const Tytuly[14] = {"Wygląd interfejsu", "Kolory", "Paski narzędzi", "Przeglądarki", "Program",
                                "Wprowadzanie danych", "Monitoring dokumentów", "Deklaracje", "E-deklaracje",
                                "Alerty zadań zaplanowanych", "Archiwizacja bazy danych", "Parametry archiwizacji",
                                "Historia archiwizacji", "Wysyłka SMS"};
// Each label belongs to the variable at the same index in ZmienneKolorow, so both tables must be
// reordered together. Entry 6, for example, is the lower right colour of odd lines and goes with
// BrowserLiniaNieparzysta2.
const char* const NazwyProbek[11] = {"Etykiety skrótów", "Aktywny obiekt edycyjny", "Pasek informacyjny formatek",
                                     "Tło drzewa filtrów", "Kolor linii nieparzystej (lewy górny róg)",
                                     "Kolor linii parzystej (lewy górny róg)", "Kolor linii nieparzystej (prawy dolny róg)",
                                     "Kolor linii parzystej (prawy dolny róg)", "Kolor tła", "Aktywny kolor zaznaczenia",
                                     "Nieaktywny kolor zaznaczenia"};
// Pointers to the live options. The constructor reads through them into Kolory, and BOKClick
// writes back through them, so a colour picked in the window changes nothing in the program until
// then.
int* const ZmienneKolorow[11] = {&OpcjeIni.Skroty, &OpcjeIni.AktywneTlo, &OpcjeIni.Belka, &OpcjeIni.DrzewkoTlo,
                                 &OpcjeIni.BrowserLiniaNieparzysta, &OpcjeIni.BrowserLiniaParzysta,
                                 &OpcjeIni.BrowserLiniaNieparzysta2, &OpcjeIni.BrowserLiniaParzysta2,
                                 &OpcjeIni.BrowserTlo, &OpcjeIni.BrowserAktywneZaznaczenie,
                                 &OpcjeIni.BrowserNieaktywneZaznaczenie};
// The monitoring boxes in the order of TypyMonitorowane (1, 3, 8, 23, 28, 30, 31, 36, 49, 102, 121).
const char* const NazwyMonitu[11] = {"Udziałowcy", "Firmy", "Zapisy w księdze", "Dowody wewnętrzne",
                                     "Składniki deklaracji PIT", "Deklaracje podatkowe", "Środki trwałe",
                                     "Dokumenty finansowe", "Umowy zlecenia i o dzieło",
                                     "Zapisy w rejestrach VAT", "Rachunki do umów zlecenia i o dzieło"};
// The separator's picture in the main window's image list.
constexpr int ObrazekSeparatora = 24;
constexpr int ObrazekOdnosnika = 1204;
// Indexed by the Tool constants, not by the order in which the rows appear on the page.
const char* const NazwyPaskow[4] = {"Nawigacja", "Firma", "Udziałowiec", "Zawsze"};

// The integer holds red in the lowest byte, then green, then blue. For 0xFF8000 this gives red 0,
// green 128 and blue 255, the reverse of how the same digits read in a web colour.
QColor zWindows(int c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
// The inverse of zWindows: red 0, green 128, blue 255 gives 0xFF8000 again. Alpha is dropped,
// since the stored integer has no place for it.
int doWindows(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// QColor::name() returns the #rrggbb form that the style sheet needs, so the stored value 255
// becomes #ff0000.
void pokolorujProbke(QPushButton* b, int kolor)
{
    b->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black; border-radius: 6px;")
                         .arg(zWindows(kolor).name()));
}

// Buttons right of the separator are crossed out in red.
class Przekreslenie : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The delegate has to be created with its QListWidget as parent, because paint casts parent()
    // without a check. The list is searched for the separator on each call, as dragging can move
    // it at any time and no position is cached.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::paint(p, o, i);
        const auto* lista = static_cast<const QListWidget*>(parent());
        int separator = -1;
        for (int r = 0; r < lista->count(); ++r)
            if (lista->item(r)->data(Qt::UserRole).toInt() == qx::firms::SeparatorKopii)
                separator = r;
        // The comparison is strict, so the separator itself stays uncrossed. With the separator in
        // row 3, rows 4 and up get the cross; without a separator nothing does.
        if (separator >= 0 && i.row() > separator) {
            // save and restore keep the red pen from leaking into whatever the view paints next
            // with the same painter.
            p->save();
            p->setPen(QPen(Qt::red, 2));
            const QRect r = o.rect.adjusted(10, 10, -10, -10);
            p->drawLine(r.topLeft(), r.bottomRight());
            p->drawLine(r.topRight(), r.bottomLeft());
            p->restore();
        }
    }
};

// The box is created without a parent and gets one from the layout it is added to. Captions come
// in as UTF-8 bytes, hence fromUtf8.
QCheckBox* pole(QVBoxLayout* v, const char* tekst)
{
    auto* c = new QCheckBox(QString::fromUtf8(tekst));
    v->addWidget(c);
    return c;
}

// Each radio button's id is its position in pozycje. wczytaj selects by that id and BOKClick
// stores it for most groups, so reordering the captions changes the meaning of options already
// saved. checkedId() is -1 while nothing is selected, which is why callers wrap it in qMax(0,
// ...).
QButtonGroup* grupa(QVBoxLayout* v, const QString& tytul, const QStringList& pozycje, QWidget* rodzic,
                    bool wPoziomie = false)
{
    auto* g = new QGroupBox(tytul, rodzic);
    QBoxLayout* l = wPoziomie ? static_cast<QBoxLayout*>(new QHBoxLayout(g)) : new QVBoxLayout(g);
    auto* bg = new QButtonGroup(rodzic);
    for (int i = 0; i < pozycje.size(); ++i) {
        auto* r = new QRadioButton(pozycje[i], g);
        l->addWidget(r);
        bg->addButton(r, i);
    }
    v->addWidget(g);
    return bg;
}

// The range also limits what wczytaj can show, as QSpinBox clamps values set from code: with 0 to
// 6, a stored 9 appears as 6 and is saved as 6.
QSpinBox* liczba(QFormLayout* f, const QString& etykieta, int od, int doWartosci)
{
    auto* s = new QSpinBox;
    s->setRange(od, doWartosci);
    f->addRow(etykieta, s);
    return s;
}

} // namespace

TFKonfiguracja::TFKonfiguracja(QWidget* owner, int idZakladki) : TFFormatka(owner)
{
    setWindowTitle(QStringLiteral("Konfiguracja"));
    UstawNaglowek(LabelName, LName, QStringLiteral("Konfiguracja interfejsu"));
    resize(880, 600);
    // paski_ stays null when the owner is not a main window or has no PanelTool child of the right
    // type. uklad, wczytaj, zastosujKopie and BOKClick then work on the local layout instead.
    if (auto* okno = qobject_cast<QMainWindow*>(owner))
        paski_ = dynamic_cast<TPaskiNarzedzi*>(okno->findChild<QObject*>(QStringLiteral("PanelTool")));
    auto* h = new QHBoxLayout(Klient);
    ftDrzewoOpcji = new QTreeWidget(Klient);
    ftDrzewoOpcji->setHeaderHidden(true);
    ftDrzewoOpcji->setFixedWidth(220);
    Strony = new QStackedWidget(Klient);
    h->addWidget(ftDrzewoOpcji);
    h->addWidget(Strony, 1);
    std::array<QVBoxLayout*, 14> v{};
    // One pass creates the tree entry, the page and its layout under the same number t, which
    // keeps the tree and Strony in step. The pages are filled further down through v[t].
    for (int t = 0; t < 14; ++t) {
        auto* e = new QTreeWidgetItem(ftDrzewoOpcji, {QString::fromUtf8(Wezly[t])});
        e->setData(0, Qt::UserRole, t);
        auto* strona = new QWidget;
        v[size_t(t)] = new QVBoxLayout(strona);
        auto* tytul = new QLabel(QStringLiteral("<b>") + QString::fromUtf8(Tytuly[t]) + QStringLiteral("</b>"), strona);
        v[size_t(t)]->addWidget(tytul);
        Strony->addWidget(strona);
    }
    ftDrzewoOpcji->expandAll();

    // 0
    cbJednoOkno = pole(v[0], "Przycisk na pasku narzędzi uruchamia tylko jedno okno danej funkcji");
    cbListaOkien = pole(v[0], "Widoczna lista wątków");
    cbIkonyListy = pole(v[0], "Widoczne ikony na liście wątków");
    cbNumerujRecznie = pole(v[0], "Pokazuj pole edycji numeru zapisu w KPiR, ewidencjach i rejestrze VAT");
    cbManifest = pole(v[0], "Zastosuj manifest XP");
    // A look of another system's windows: nothing here follows it, so the box
    // is not shown; what it stores stays as it was.
    cbManifest->setVisible(false);
    cbTapeta = pole(v[0], "Pokaż tapetę aplikacji przy następnym uruchomieniu programu");
    cbPulpit = pole(v[0], "Uruchom pulpit informacyjny na starcie");
    // 1
    auto* siatka = new QFormLayout;
    // Kolory takes a copy of each colour here, before wczytaj runs, so wczytaj only has to paint
    // the samples. Probki, Kolory and ZmienneKolorow share the index i.
    for (int i = 0; i < 11; ++i) {
        auto* b = new QPushButton;
        b->setFixedSize(60, 22);
        Probki.push_back(b);
        Kolory.push_back(*ZmienneKolorow[i]);
        // Samples 4 to 10 concern the data browser, so its heading goes in just before the fifth
        // one.
        if (i == 4)
            siatka->addRow(new QLabel(QStringLiteral("Przeglądarka danych")));
        siatka->addRow(QString::fromUtf8(NazwyProbek[i]), b);
        // The index is captured by value because the handler runs long after the loop has ended.
        connect(b, &QPushButton::clicked, this, [this, i] {
            const QColor c = QColorDialog::getColor(zWindows(Kolory[size_t(i)]), this);
            // QColorDialog returns an invalid colour when it is cancelled; the working copy and
            // the sample then stay as they were.
            if (c.isValid()) {
                Kolory[size_t(i)] = doWindows(c);
                pokolorujProbke(Probki[size_t(i)], Kolory[size_t(i)]);
            }
        });
    }
    v[1]->addLayout(siatka);
    // 2
    rgRodzajIkon = grupa(v[2], QStringLiteral("Użyj ikon i menu"),
                         {QStringLiteral("Pasek ikon do wersji 7.408"), QStringLiteral("Pasek ikon od wersji 7.410"),
                          QStringLiteral("Wstążka")},
                         this);
    cbMinimalizujWstazke = pole(v[2], "Minimalizuj menu-wstążkę podczas pracy programu");
    PanelPaskow = new QWidget;
    auto* vp = new QVBoxLayout(PanelPaskow);
    vp->setContentsMargins(0, 0, 0, 0);
    for (const char* t : {"Konfiguracje przycisków pasków narzędzi dokonuje się metodą przeciągnij, upuść.",
                          "Przyciski, które mają być niewidoczne",
                          "należy umieścić po prawej stronie pionowej kreski występującej na danym pasku.",
                          "Uwaga dotyczy  wersji wcześniejszych niż 7.800"})
        vp->addWidget(new QLabel(QString::fromUtf8(t)));
    // The rows are laid out in this order, while the check boxes and lists are stored under the
    // constant's own value. wypelnijKopie and zastosujKopie can therefore walk them from 0 to 3
    // regardless of the order on screen.
    for (int b : {ToolCompany, ToolPerson, ToolNav, ToolAlways}) {
        auto* wiersz = new QHBoxLayout;
        WidocznePaski[size_t(b)] = new QCheckBox(QString::fromUtf8(NazwyPaskow[b]));
        WidocznePaski[size_t(b)]->setMinimumWidth(110);
        auto* l = new QListWidget;
        l->setFlow(QListView::LeftToRight);
        // InternalMove limits dragging to the same list, so a button can change its place or cross
        // the separator but can't go over to another bar.
        l->setDragDropMode(QAbstractItemView::InternalMove);
        l->setDefaultDropAction(Qt::MoveAction);
        l->setIconSize(QSize(24, 24));
        l->setGridSize(QSize(38, 40));
        l->setFixedHeight(48);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setItemDelegate(new Przekreslenie(l));
        // Moving the separator changes which other buttons are crossed out, even though those did
        // not move themselves, so the whole viewport has to be repainted.
        connect(l->model(), &QAbstractItemModel::rowsMoved, l, [l] { l->viewport()->update(); });
        KopiePaskow[size_t(b)] = l;
        wiersz->addWidget(WidocznePaski[size_t(b)]);
        wiersz->addWidget(l, 1);
        vp->addLayout(wiersz);
    }
    // In one row under the bars: four radio buttons one above the other
    // squeezed the bars at 1024x768.
    auto* vpol = new QVBoxLayout;
    // The id is cast directly to PolozeniePanelu in zastosujKopie and back in wczytaj, so the
    // captions have to follow the order of that enumeration.
    rgPolozenie = grupa(vpol, QStringLiteral("Umiejscowienie pasków narzędzi"),
                        {QStringLiteral("Góra"), QStringLiteral("Dól"), QStringLiteral("Lewo"), QStringLiteral("Prawo")},
                        this, true);
    vp->addLayout(vpol);
    v[2]->addWidget(PanelPaskow);
    connect(cbMinimalizujWstazke, &QCheckBox::clicked, this, [this] { cbMinimalizujWstazkeClick(); });
    // Id 2 is the ribbon, which has the minimise box in place of the toolbar panel. idClicked
    // reports only the user's clicks, so wczytaj sets the same visibility itself when the window
    // opens.
    connect(rgRodzajIkon, &QButtonGroup::idClicked, this, [this](int id) {
        PanelPaskow->setVisible(id != 2);
        cbMinimalizujWstazke->setVisible(id == 2);
    });
    // 3
    rgRolka = grupa(v[3], QStringLiteral(" Rolka na myszce przesuwa na przeglądarce"),
                    {QStringLiteral("Stronę"), QStringLiteral("Jeden rekord")}, this);
    // 4
    cbMarza = pole(v[4], "Nie używaj funkcjonalności VAT marża ");
    cbAkronimy = pole(v[4], "Używaj akronimów uwag");
    cbWartoscZakupu = pole(v[4], "Drukuj na ewidencji środków trwałych wartość zakupu ");
    cbKontoWgDaty = pole(v[4], "Numery rachunków bankowych firm pobieraj wg aktualnej daty");
    cbInformuj = pole(v[4], "Informuj o zmianie kontekstu pracy programu (przejście między firmami lub udziałowcami)");
    // 5
    cbKopiuj = pole(v[5], "Przy dodawaniu zapisów, przelewów i dowodów wewn. kopiuj zawartość podświetlonego wiersza");
    cbKopiujDaty = pole(v[5], "Kopiuj dodatkowo daty przy dodawaniu wpisów");
    cbKorelacja = pole(v[5], "Przy edycji zapisu w księdze i rejestrach nie używaj automatycznego mechanizmu korelacji dat");
    auto* csv = new QGroupBox(QStringLiteral("Eksport do pliku CSV"));
    auto* fc = new QFormLayout(csv);
    eSeparatorListy = new QLineEdit;
    eSeparatorDziesietny = new QLineEdit;
    eSeparatorDaty = new QLineEdit;
    // One character each, since BOKClick keeps only the first character of every field.
    for (auto* e : {eSeparatorListy, eSeparatorDziesietny, eSeparatorDaty})
        e->setMaxLength(1);
    fc->addRow(QStringLiteral("Separator listy"), eSeparatorListy);
    fc->addRow(QStringLiteral("Separator dziesiętny"), eSeparatorDziesietny);
    fc->addRow(QStringLiteral("Separator pól w dacie"), eSeparatorDaty);
    auto* zSystemu = new QPushButton(QStringLiteral("Odczytaj ustawienia z systemu"));
    fc->addRow(zSystemu);
    // Only the three fields change here. The system's characters reach the options when BOKClick
    // runs.
    connect(zSystemu, &QPushButton::clicked, this, [this] {
        eSeparatorListy->setText(SystemowySeparatorListy());
        eSeparatorDziesietny->setText(SystemowySeparatorDziesietny());
        eSeparatorDaty->setText(SystemowySeparatorDaty());
    });
    v[5]->addWidget(csv);
    cbPodpowiedzAdresu = pole(v[5], "Przy wprowadzaniu adresu używaj do podpowiedzi listy adresów typowych");
    cbWojewodztwo = pole(v[5], "Przy wprowadzaniu adresu uzupełniaj automatycznie województwo");
    cbVatZKsiegowymi = pole(v[5], "Przenoś zapisy VAT z bufora do rejestru w trakcie przenoszenia nadrzędnego zapisu "
                                  "księgowego z bufora do księgi.");
    // Copying dates makes sense only together with copying the row, so clearing the main box also
    // clears and disables the dependent one. clicked does not fire for setChecked, and wczytaj
    // applies the same rule on its own.
    connect(cbKopiuj, &QCheckBox::clicked, this, [this] {
        if (!cbKopiuj->isChecked())
            cbKopiujDaty->setChecked(false);
        cbKopiujDaty->setEnabled(cbKopiuj->isChecked());
    });
    // 6
    auto* gm = new QGroupBox(QStringLiteral("Monitoruj modyfikacje obiektów i dokumentów następujących typów"));
    auto* vm = new QVBoxLayout(gm);
    // Monit[i] corresponds to OpcjeProgramu.Monit[i] by position, both when loading and when
    // saving.
    for (int i = 0; i < 11; ++i)
        Monit[size_t(i)] = pole(vm, NazwyMonitu[i]);
    v[6]->addWidget(gm);
    auto* fm = new QFormLayout;
    cbUsuwajHistorie = new QCheckBox(QStringLiteral("Usuwaj wpisy z historii zmian po "));
    sePoIluDniach = new QSpinBox;
    sePoIluDniach->setRange(1, 1095);
    fm->addRow(cbUsuwajHistorie, sePoIluDniach);
    eKatalogZrzutow = new QLineEdit;
    eKatalogZrzutow->setMaxLength(500);
    bbKatalogZrzutow = new QPushButton(QStringLiteral("..."));
    bbKatalogZrzutow->setFixedWidth(30);
    auto* wierszZrzutow = new QHBoxLayout;
    wierszZrzutow->addWidget(eKatalogZrzutow, 1);
    wierszZrzutow->addWidget(bbKatalogZrzutow);
    fm->addRow(QStringLiteral("Katalog przechowywania zrzutów ekranu"), wierszZrzutow);
    // BBKDUPathClick opens its folder dialog through this member rather than calling QFileDialog
    // directly, so another function with the same parameters can take its place. An empty result
    // means that nothing was chosen.
    WybierzFolder = [](QWidget* rodzic, const QString& tytul, const QString& start) {
        return QFileDialog::getExistingDirectory(rodzic, tytul, start);
    };
    connect(bbKatalogZrzutow, &QPushButton::clicked, this, [this] { BBKDUPathClick(); });
    v[6]->addLayout(fm);
    // 7
    cbAdresSiedziby = pole(v[7], "W dekl. PIT5/PIT5-L użyj adresów siedziby zamiast działalności");
    // The box is shown for years up to 2006. For later years it is only hidden, still loaded and
    // saved, so the stored setting passes through BOKClick unchanged.
    cbAdresSiedziby->setVisible(AktualnyRok < 2007);
    cbSeparatorStron = pole(v[7], "Używaj separatora stron przy wydruku deklaracji");
    cbFiltrPoDacieDo = pole(v[7], "Jeśli data końcowa deklaracji nie jest pusta używaj jej zamiast początkowej podczas filtrowania");
    cbWyborDeklaracji = pole(v[7], "Jeśli w danym momencie dopuszczalnych jest więcej wzorców danej deklaracji - pozwól wybrać");
    auto* fd = new QFormLayout;
    seDokladnosc = liczba(fd, QStringLiteral("Przy obliczeniach deklaracji użyj wartości % udziałów z dokładnością do "), 0, 6);
    seDokladnosc->setSuffix(QStringLiteral(" miejsc"));
    cbStatusPapierowych = new QComboBox;
    // The list index is the stored status. wczytaj checks it against the literal 5, which has to
    // grow along with this list.
    cbStatusPapierowych->addItems({QStringLiteral("Nie dotyczy"), QStringLiteral("Robocza"),
                                   QStringLiteral("Gotowa do zatwierdzenia"), QStringLiteral("Zatwierdzona"),
                                   QStringLiteral("Wysłana")});
    fd->addRow(QStringLiteral("Nowotworzone deklaracje tradycyjne (\"papierowe\") zapisuj ze statusem :"),
               cbStatusPapierowych);
    v[7]->addLayout(fd);
    // 8
    cbUzywajEDeklaracji = pole(v[8], "Używaj e-deklaracji");
    auto* fe = new QFormLayout;
    seTimeOut = liczba(fe, QStringLiteral("Limit czasu dla wysyłania/odbierania e-deklaracji"), 1, 365);
    seIleProb = liczba(fe, QStringLiteral("Ilość prób wysyłania deklaracji i odbierania UPO"), 1, 365);
    v[8]->addLayout(fe);
    cbOstrzegaj = pole(v[8], "Ostrzegaj o edycji wysłanych e-deklaracji");
    cbRaport = pole(v[8], "Wyświetlaj raport z wysyłania e-deklaracji i odbierania UPO");
    rgWaliduj = grupa(v[8], QString(),
                      {QStringLiteral("Wyłącz sprawdzanie"),
                       QStringLiteral("Włącz sprawdzanie łącząc się najpierw z Ministerstwem Finansów \r\na w razie "
                                      "niepowodzenia sprawdź deklarację lokalnie."),
                       QStringLiteral("Włącz sprawdzanie bez łączenia się z Ministerstwem Finansów (lokalnie)")},
                      this);
    btWymusTworzeniePlikow = new QPushButton(QStringLiteral("Uruchom tworzenie plików niezbędnych do weryfikacji "
                                                            "deklaracji \r\nbez łączenia się z Ministerstwem Finansów"));
    v[8]->addWidget(btWymusTworzeniePlikow);
    connect(btWymusTworzeniePlikow, &QPushButton::clicked, this, [this] { btWymusTworzeniePlikowClick(); });
    connect(cbUzywajEDeklaracji, &QCheckBox::clicked, this, [this] { cbUzywajEDeklaracjiClick(); });
    // 9
    rgAlert = grupa(v[9], QString(),
                    {QStringLiteral("Uruchamiaj okno zawsze"), QStringLiteral("Uruchamiaj kiedy zbliża się termin wykonania"),
                     QStringLiteral("Uruchamiaj kiedy są zadania do wykonania bieżącego dnia")},
                    this);
    cbTylkoWlasne = pole(v[9], "Uruchamiaj tylko dla firm,do których użytkownik ma dostęp");
    cbWylaczSprawdzanie = pole(v[9], "Wyłącz opcje sprawdzania i zatwierdzania wykonanych zadań");
    auto* fz = new QFormLayout;
    cbUsuwajZadania = new QCheckBox(QStringLiteral("Usuwaj zadania zatwierdzone po upływie"));
    seDniZadan = new QSpinBox;
    seDniZadan->setRange(1, 1000);
    seDniZadan->setSuffix(QStringLiteral(" dni"));
    fz->addRow(cbUsuwajZadania, seDniZadan);
    v[9]->addLayout(fz);
    // toggled, unlike clicked, also fires when wczytaj changes the box, but not when the box is
    // set to the state it already has.
    connect(cbUsuwajZadania, &QCheckBox::toggled, seDniZadan, &QSpinBox::setEnabled);
    connect(cbWylaczSprawdzanie, &QCheckBox::toggled, cbUsuwajZadania, [this](bool on) { cbUsuwajZadania->setEnabled(!on); });
    // 10-12: the archiving frames come with their own subsystem.
    for (int t = 10; t <= 12; ++t) {
        // The hook gets the page number and the page as parent. If it is empty or returns null, a
        // label with the "function unavailable" message takes the page instead, so RamkiStron
        // never holds a null pointer.
        QWidget* ramka = RamkiArchiwizacji.Utworz ? RamkiArchiwizacji.Utworz(t, Strony->widget(t)) : nullptr;
        if (!ramka)
            ramka = new QLabel(KomunikatFunkcjaNiedostepna());
        // Stored from zero: page 10 goes to 0, page 11 to 1 and page 12 to 2. BOKClick relies on
        // this when it saves RamkiStron[1], the archiving parameters.
        RamkiStron[size_t(t - 10)] = ramka;
        v[size_t(t)]->addWidget(ramka);
    }
    // 13
    auto* fs = new QFormLayout;
    eSMSLogin = new QLineEdit;
    eSMSHaslo = new QLineEdit;
    eSMSHaslo->setEchoMode(QLineEdit::Password);
    eSMSNadawca = new QLineEdit;
    eSMSNadawca->setMaxLength(11);
    fs->addRow(QStringLiteral("Login do portalu usługi SMS InfoBIP"), eSMSLogin);
    fs->addRow(QStringLiteral("Hasło do portalu usługi SMS InfoBIP"), eSMSHaslo);
    fs->addRow(QStringLiteral("Nazwa nadawcy SMS"), eSMSNadawca);
    seSMSTimeout = liczba(fs, QStringLiteral("Czas oczekiwania na odpowiedź"), 1, 3600);
    v[13]->addLayout(fs);
    // The caption of the chosen button is what gets stored in SMSCheckStatus, and wczytaj compares
    // it with the second text. Changing these captions makes saved settings unrecognised, and the
    // choice falls back to the first button.
    rgSMSWeryfikacja = grupa(v[13], QStringLiteral("Weryfikacja wysyłki SMS"),
                             {QStringLiteral("Od ostatniej weryfikacji"), QStringLiteral("Dla konkretnej wysyłki")}, this);
    auto* wierszBIP = new QHBoxLayout;
    btnZalogujSieDoInfoBIP = new QPushButton(QStringLiteral("Zaloguj się do InfoBIP"));
    btnZarejestrujSieWInfoBIP = new QPushButton(QStringLiteral("Zarejestruj się w InfoBIP"));
    wierszBIP->addWidget(btnZalogujSieDoInfoBIP);
    wierszBIP->addWidget(btnZarejestrujSieWInfoBIP);
    wierszBIP->addStretch();
    v[13]->addLayout(wierszBIP);
    connect(btnZalogujSieDoInfoBIP, &QPushButton::clicked, this, [this] { btnZalogujSieDoInfoBIPClick(); });
    connect(btnZarejestrujSieWInfoBIP, &QPushButton::clicked, this, [this] { btnZarejestrujSieWInfoBIPClick(); });
    // The stretch has to come after the last widget of every page, as it takes the spare height
    // and keeps the fields at the top.
    for (auto* l : v)
        l->addStretch();

    // The item is null when the tree loses its current entry; the visible page then stays.
    connect(ftDrzewoOpcji, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* e) {
        if (e)
            Strony->setCurrentIndex(e->data(0, Qt::UserRole).toInt());
    });
    // Loading needs all the widgets above to exist, and the connections too, because setChecked on
    // some boxes drives the enabled state of others.
    wczytaj();
    // A negative number means that the caller named no page. It is then taken from the IdZakladki
    // parameter, and if there is none, page 0 opens.
    if (idZakladki < 0) {
        const QVariant z = PobierzParametr(QStringLiteral("IdZakladki"));
        idZakladki = z.isValid() ? z.toInt() : 0;
    }
    PokazStrone(idZakladki);
}

// With live toolbars, the returned reference is the layout in use, so writing through it changes
// the main window's data directly. Otherwise it is ukladLokalny_, which wczytaj has to load before
// anyone reads it.
TUkladPaskow& TFKonfiguracja::uklad()
{
    return paski_ ? paski_->Uklad : ukladLokalny_;
}

// A number outside 0 to 13 opens page 0. The page is also set directly, because selecting an entry
// that is already current sends no currentItemChanged.
void TFKonfiguracja::PokazStrone(int tag)
{
    if (tag < 0 || tag >= 14)
        tag = 0;
    ftDrzewoOpcji->setCurrentItem(ftDrzewoOpcji->topLevelItem(tag));
    Strony->setCurrentIndex(tag);
}

// Copies the options in memory into the fields. The only file read here is UserIni, and only for
// the toolbar layout when there are no live toolbars.
void TFKonfiguracja::wczytaj()
{
    const auto& o = OpcjeProgramu;
    const auto& i = OpcjeIni;
    cbJednoOkno->setChecked(i.JednoOknoWatku);
    cbListaOkien->setChecked(i.ListaOkienWidoczna);
    cbIkonyListy->setChecked(i.ListaOkienIkonyWidoczne);
    cbNumerujRecznie->setChecked(i.NumerujRecznie);
    cbManifest->setChecked(qx::firms::CzyManifestAktywny());
    cbTapeta->setChecked(o.PokazTapete != 0);
    cbPulpit->setChecked(o.UruchomPulpitInformacyjnyNaStarcie != 0);
    for (size_t k = 0; k < Probki.size(); ++k)
        pokolorujProbke(Probki[k], Kolory[k]);
    // The style in force on opening is kept so that BOKClick can tell whether the change needs a
    // restart.
    stylMenu_ = o.NoweIkony;
    // button() returns null for an id that the group doesn't have, so an unknown stored value
    // leaves the group without a selection instead of crashing.
    if (auto* b = rgRodzajIkon->button(o.NoweIkony))
        b->setChecked(true);
    PanelPaskow->setVisible(o.NoweIkony != 2);
    cbMinimalizujWstazke->setVisible(o.NoweIkony == 2);
    cbMinimalizujWstazke->setChecked(o.MinimalizujWstazke != 0);
    // This must precede wypelnijKopie and the panel position below, since both read through
    // uklad().
    if (!paski_)
        ukladLokalny_.Wczytaj(UserIni);
    wypelnijKopie();
    if (auto* b = rgPolozenie->button(static_cast<int>(uklad().Panel)))
        b->setChecked(true);
    // The option uses 2 for one record, and anything else is shown as a whole page. BOKClick does
    // the reverse: button 1 is stored as 2, button 0 as 1.
    if (auto* b = rgRolka->button(i.Wheel == 2 ? 1 : 0))
        b->setChecked(true);
    cbMarza->setChecked(o.NieUzywajMarzy != 0);
    cbAkronimy->setChecked(o.Akronimy != 0);
    cbWartoscZakupu->setChecked(o.DrukujWartoscZakupu != 0);
    cbKontoWgDaty->setChecked(i.KontoFirmyWgDaty != 0);
    cbInformuj->setChecked(o.InformujOKontekscie != 0);
    cbKopiuj->setChecked(i.DodanieKopiuje);
    cbKopiujDaty->setChecked(i.DodanieKopiuje && i.DodanieKopiujeDaty);
    cbKopiujDaty->setEnabled(i.DodanieKopiuje);
    cbKorelacja->setChecked(i.KorelacjaDatWZapisie);
    // A null character means that no separator has been stored, and the system's one is shown.
    // BOKClick stores whatever is shown, so after the first save the option no longer follows the
    // system.
    eSeparatorListy->setText(i.CSVListSeparator.isNull() ? QString(SystemowySeparatorListy()) : QString(i.CSVListSeparator));
    eSeparatorDziesietny->setText(i.CSVDecimalSeparator.isNull() ? QString(SystemowySeparatorDziesietny())
                                                                 : QString(i.CSVDecimalSeparator));
    eSeparatorDaty->setText(i.CSVDateSeparator.isNull() ? QString(SystemowySeparatorDaty()) : QString(i.CSVDateSeparator));
    cbPodpowiedzAdresu->setChecked(o.PodpowiedzAdresu != 0);
    cbWojewodztwo->setChecked(o.UzupelniajWojewodztwo != 0);
    cbVatZKsiegowymi->setChecked(o.VATzKsiegowymi != 0);
    for (size_t k = 0; k < Monit.size(); ++k)
        Monit[k]->setChecked(o.Monit[k] != 0);
    cbUsuwajHistorie->setChecked(o.UsuwajHistorie != 0);
    sePoIluDniach->setValue(o.PoIluDniachUsunac);
    eKatalogZrzutow->setText(o.KatalogZrzutow);
    cbAdresSiedziby->setChecked(i.AdresSiedzibyNaPIT5);
    // A stored value outside the five statuses is shown as the first one, and saving then replaces
    // it with 0.
    cbStatusPapierowych->setCurrentIndex(o.StatusPapierowych >= 0 && o.StatusPapierowych < 5 ? o.StatusPapierowych : 0);
    cbSeparatorStron->setChecked(o.Separator != 0);
    cbFiltrPoDacieDo->setChecked(o.FiltrPoDacieDo != 0);
    cbWyborDeklaracji->setChecked(o.WyborDeklaracji != 0);
    seDokladnosc->setValue(o.DokladnoscUdzialow);
    cbUzywajEDeklaracji->setChecked(o.UzywajEDeklaracji != 0);
    seTimeOut->setValue(o.TimeOutEDeklaracji);
    seIleProb->setValue(o.IleProb);
    cbOstrzegaj->setChecked(o.OstrzegajOEDeklaracjach != 0);
    cbRaport->setChecked(o.RaportEDeklaracji != 0);
    if (auto* b = rgWaliduj->button(o.Waliduj))
        b->setChecked(true);
    if (auto* b = rgAlert->button(i.OpcjeUruchamianiaAlertu))
        b->setChecked(true);
    cbTylkoWlasne->setChecked(i.TylkoWlasneFirmy != 0);
    // Remembered so that BOKClick asks for confirmation only when checking is being switched off
    // now, not on each save while it is already off.
    wylaczonoSprawdzanie_ = o.WylaczSprawdzanieIZatwierdzanie != 0;
    cbWylaczSprawdzanie->setChecked(wylaczonoSprawdzanie_);
    // The sign carries the on or off state and the magnitude carries the days. 30 shows a ticked
    // box with 30 days, -30 an empty box that still remembers 30, and 0 an empty box with 1, the
    // lowest value the field allows.
    cbUsuwajZadania->setChecked(o.UsuwajZadaniaZatwierdzonePoNDniach > 0);
    seDniZadan->setValue(qAbs(o.UsuwajZadaniaZatwierdzonePoNDniach));
    // Needed besides the toggled connection: a new box is already unticked, so setChecked(false)
    // sends no signal and the days field would stay enabled.
    seDniZadan->setEnabled(cbUsuwajZadania->isChecked());
    cbUsuwajZadania->setEnabled(!wylaczonoSprawdzanie_);
    eSMSLogin->setText(o.SMSLogin);
    // The credential is "login:password"; the field shows the password.
    QString poswiadczenie = o.SMSHaslo;
    // Base64 text can't contain a colon, so a value without one is taken as encoded and decoded
    // first: "YTpi" becomes "a:b". A value with a colon is used as it stands.
    if (!poswiadczenie.contains(u':'))
        poswiadczenie = QString::fromUtf8(QByteArray::fromBase64(poswiadczenie.toLatin1()));
    // Everything after the first colon is the password, so it may contain colons itself: "a:b:c"
    // gives "b:c". If there is still no colon after decoding, the field is left empty.
    eSMSHaslo->setText(poswiadczenie.contains(u':') ? poswiadczenie.section(u':', 1) : QString());
    eSMSNadawca->setText(o.SMSSender);
    seSMSTimeout->setValue(o.SMSTimeout);
    if (auto* b = rgSMSWeryfikacja->button(o.SMSCheckStatus == QStringLiteral("Dla konkretnej wysyłki") ? 1 : 0))
        b->setChecked(true);
    // Sets the enabled state of the e-declaration fields to match the loaded box. With the box
    // ticked it also calls the template hook, so merely opening the window triggers that call.
    cbUzywajEDeklaracjiClick();
}

// Fills the four lists from the layout. Each item carries in Qt::UserRole the button's index
// within its bar, or SeparatorKopii; the order of items and these numbers are all that
// zastosujKopie reads back, while icons and texts are only for display.
void TFKonfiguracja::wypelnijKopie()
{
    for (int b = 0; b < 4; ++b) {
        const auto& pasek = uklad().Paski[size_t(b)];
        // Bit 2 of Tag is the bar's visibility. A Tag of 3 shows a ticked box, a Tag of 1 an empty
        // one.
        WidocznePaski[size_t(b)]->setChecked(pasek.Tag & 2);
        auto* l = KopiePaskow[size_t(b)];
        l->clear();
        for (int t : qx::firms::KopiujPasek(pasek).Przyciski) {
            auto* e = new QListWidgetItem(l);
            e->setData(Qt::UserRole, t);
            // The separator has to be singled out before the value is used, because it is a marker
            // and not an index into pasek.Przyciski.
            if (t == qx::firms::SeparatorKopii) {
                e->setIcon(qx::shell::IkonaZMotywu(ObrazekSeparatora));
                e->setToolTip(QStringLiteral("Przyciski widoczne / niewidoczne"));
            } else {
                const auto& x = pasek.Przyciski[t];
                const TPozycjaMenu* p = x.Pozycja.isEmpty() ? nullptr : ZnajdzPozycjeMenu(x.Pozycja);
                // A button without an item opens the desktop's link: the web picture.
                const int obrazek = p ? UslugiMenu.IndeksObrazka.wywolajLub(p->Obrazek, x.Pozycja) : ObrazekOdnosnika;
                // A negative picture number means there is none. The empty icon then leads to the
                // same text fallback as a picture that the theme doesn't have.
                const QIcon ikona = obrazek >= 0 ? qx::shell::IkonaZMotywu(obrazek) : QIcon();
                if (ikona.isNull())
                    e->setText(x.Nazwa.mid(1));   // no picture: the button's name without its "B"
                else
                    e->setIcon(ikona);
                // The ampersand marks the keyboard shortcut in a menu title and would show up
                // literally in a tooltip.
                e->setToolTip(p ? p->TytulQ().remove(u'&') : x.Nazwa);
            }
            e->setTextAlignment(Qt::AlignCenter);
        }
    }
}

// Turns the lists back into the layout: for each bar it collects the numbers in their current
// order, sets the visibility and hands the order to ZastosujKopie. It writes no file itself;
// BOKClick saves the local layout afterwards.
void TFKonfiguracja::zastosujKopie()
{
    for (int b = 0; b < 4; ++b) {
        qx::firms::KopiaPaska k;
        for (int r = 0; r < KopiePaskow[size_t(b)]->count(); ++r)
            k.Przyciski << KopiePaskow[size_t(b)]->item(r)->data(Qt::UserRole).toInt();
        auto& pasek = uklad().Paski[size_t(b)];
        // Only bit 2 changes and the remaining bits of Tag are preserved: 5 becomes 7 when the bar
        // is shown, and 7 becomes 5 when it is hidden.
        pasek.Tag = WidocznePaski[size_t(b)]->isChecked() ? (pasek.Tag | 2) : (pasek.Tag & ~2);
        qx::firms::ZastosujKopie(uklad(), b, k);
    }
    uklad().Panel = static_cast<PolozeniePanelu>(qMax(0, rgPolozenie->checkedId()));
    // With live toolbars the change has to be made visible at once, first the placement of the
    // bars and then their buttons. The local layout has nothing on screen to refresh.
    if (paski_) {
        paski_->UlozPaskiNarzedzi(uklad().Panel);
        paski_->OdswiezPrzyciski();
    }
}

// Called on a click, at the end of wczytaj and again from BOKClick, so it must stay harmless when
// repeated with the same state.
void TFKonfiguracja::cbUzywajEDeklaracjiClick()
{
    const bool on = cbUzywajEDeklaracji->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(seTimeOut), static_cast<QWidget*>(seIleProb),
                       static_cast<QWidget*>(cbOstrzegaj), static_cast<QWidget*>(cbRaport)})
        w->setEnabled(on);
    for (auto* b : rgWaliduj->buttons())
        b->setEnabled(on);
    btWymusTworzeniePlikow->setEnabled(on);
    // The main window's e-declarations item follows the box at once.
    if (auto* okno = qobject_cast<QMainWindow*>(parentWidget()))
        if (auto* pozycja = okno->findChild<QAction*>(QStringLiteral("mEdeklaracje"))) {
            pozycja->setEnabled(on);
            // The tooltip explains the item only while it is disabled; an empty text restores the
            // default.
            pozycja->setToolTip(on ? QString() : WskazowkaEDeklaracji());
            // QAction::toolTip() falls back to the action's own text when no tooltip is set, so
            // the status bar shows the item's name while it is enabled and the hint while it is
            // disabled.
            pozycja->setStatusTip(pozycja->toolTip());
        }
    // The hook may be empty, in which case ticking the box only changes the enabled states. It
    // gets false here, and true from the button that forces the files to be created.
    if (on && qx::firms::UslugiKonfiguracji.PrzygotujWzorceEDeklaracji)
        qx::firms::UslugiKonfiguracji.PrzygotujWzorceEDeklaracji(false);
}

// The order matters: check the separators, ask for confirmation, change the options in memory,
// write them out, and only then report a needed restart. Both refusals leave by throwing EMessOut,
// before any option variable has been assigned.
void TFKonfiguracja::BOKClick()
{
    auto& o = OpcjeProgramu;
    auto& i = OpcjeIni;
    // With no button selected checkedId() is -1, and the style becomes 0.
    const int nowyStyl = qMax(0, rgRodzajIkon->checkedId());
    const bool restart = qx::firms::WymagaRestartuPoZmianieMenu(stylMenu_, nowyStyl);
    const QString blad = qx::firms::SprawdzSeparatoryCSV(eSeparatorListy->text(), eSeparatorDziesietny->text(),
                                                         eSeparatorDaty->text());
    if (!blad.isEmpty()) {
        PokazKomunikat(blad, QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
        // The text is empty because the message has already been shown above; the exception only
        // serves to abandon the save.
        throw EMessOut(QString());
    }
    if (cbManifest->isChecked() != qx::firms::CzyManifestAktywny())
        qx::firms::ZapiszManifest(cbManifest->isChecked());
    // Asked only on the change from enabled to disabled, since the tasks affected can't be
    // restored. With wylaczonoSprawdzanie_ already true the question is skipped.
    if (cbWylaczSprawdzanie->isChecked() && !wylaczonoSprawdzanie_
        && !ZadajPytanie(QStringLiteral("Wyłączenie opcji sprawdzania i zatwierdzania wykonanych zadań spowoduje,\nże "
                                        "po zapisaniu konfiguracji zadania,które były przeznaczone do sprawdzenia \nlub "
                                        "zatwierdzenia zostaną nieodwracalnie zmienione na zadania zatwierdzone!\nCzy "
                                        "kontynuować zapisywanie?")))
        throw EMessOut(QString());
    // Into the running program.
    i.CSVListSeparator = eSeparatorListy->text().at(0);
    // at(0) needs at least one character, so these assignments depend on the separator check
    // having been passed first.
    i.CSVDecimalSeparator = eSeparatorDziesietny->text().at(0);
    i.CSVDateSeparator = eSeparatorDaty->text().at(0);
    // Writes the working colours to the live options through the pointer table; Kolory has exactly
    // one entry for each pointer.
    for (size_t k = 0; k < Kolory.size(); ++k)
        *ZmienneKolorow[k] = Kolory[k];
    i.OpcjeUruchamianiaAlertu = qMax(0, rgAlert->checkedId());
    i.JednoOknoWatku = cbJednoOkno->isChecked();
    i.ListaOkienWidoczna = cbListaOkien->isChecked();
    i.ListaOkienIkonyWidoczne = cbIkonyListy->isChecked();
    i.NumerujRecznie = cbNumerujRecznie->isChecked();
    i.AdresSiedzibyNaPIT5 = cbAdresSiedziby->isChecked();
    i.DodanieKopiuje = cbKopiuj->isChecked();
    i.DodanieKopiujeDaty = cbKopiujDaty->isChecked();
    i.KorelacjaDatWZapisie = cbKorelacja->isChecked();
    i.KontoFirmyWgDaty = cbKontoWgDaty->isChecked() ? 1 : 0;
    i.TylkoWlasneFirmy = cbTylkoWlasne->isChecked() ? 1 : 0;
    i.Wheel = rgRolka->checkedId() == 1 ? 2 : 1;
    // With the ribbon chosen the toolbar panel is hidden, so its lists are not applied and the
    // bars keep their previous layout.
    if (nowyStyl != 2)
        zastosujKopie();
    o.PokazTapete = cbTapeta->isChecked();
    o.UruchomPulpitInformacyjnyNaStarcie = cbPulpit->isChecked();
    o.NieUzywajMarzy = cbMarza->isChecked();
    o.Akronimy = cbAkronimy->isChecked();
    o.DrukujWartoscZakupu = cbWartoscZakupu->isChecked();
    o.InformujOKontekscie = cbInformuj->isChecked();
    o.PodpowiedzAdresu = cbPodpowiedzAdresu->isChecked();
    o.UzupelniajWojewodztwo = cbWojewodztwo->isChecked();
    o.VATzKsiegowymi = cbVatZKsiegowymi->isChecked();
    // Stored as 2 or 0, although wczytaj accepts any value other than zero as ticked.
    o.MinimalizujWstazke = cbMinimalizujWstazke->isChecked() ? 2 : 0;
    o.WylaczSprawdzanieIZatwierdzanie = cbWylaczSprawdzanie->isChecked();
    // The number of days is passed along even when the box is empty, as the single option holds
    // both the state and the days.
    o.UsuwajZadaniaZatwierdzonePoNDniach = qx::firms::DniUsuwaniaZadan(cbUsuwajZadania->isChecked(), seDniZadan->value());
    o.DokladnoscUdzialow = seDokladnosc->value();
    o.TimeOutEDeklaracji = seTimeOut->value();
    o.IleProb = seIleProb->value();
    for (size_t k = 0; k < Monit.size(); ++k)
        o.Monit[k] = Monit[k]->isChecked();
    o.UsuwajHistorie = cbUsuwajHistorie->isChecked();
    o.PoIluDniachUsunac = sePoIluDniach->value();
    o.NoweIkony = nowyStyl;
    o.StatusPapierowych = cbStatusPapierowych->currentIndex();
    o.Separator = cbSeparatorStron->isChecked();
    o.FiltrPoDacieDo = cbFiltrPoDacieDo->isChecked();
    o.WyborDeklaracji = cbWyborDeklaracji->isChecked();
    o.UzywajEDeklaracji = cbUzywajEDeklaracji->isChecked();
    o.OstrzegajOEDeklaracjach = cbOstrzegaj->isChecked();
    o.RaportEDeklaracji = cbRaport->isChecked();
    o.Waliduj = qMax(0, rgWaliduj->checkedId());
    o.KatalogZrzutow = eKatalogZrzutow->text();
    o.SMSLogin = eSMSLogin->text();
    // The login is stored a second time in front of the password, joined by a colon, which is the
    // form wczytaj takes apart. Login "a" with no password gives "a:"; with both fields empty the
    // option is cleared instead of becoming a lone ":".
    o.SMSHaslo = eSMSLogin->text().isEmpty() && eSMSHaslo->text().isEmpty()
                     ? QString()
                     : eSMSLogin->text() + u':' + eSMSHaslo->text();
    o.SMSSender = eSMSNadawca->text();
    o.SMSTimeout = seSMSTimeout->value();
    // Stores the caption, not the id, because wczytaj compares texts. Without a selection the
    // first caption is written.
    o.SMSCheckStatus = rgSMSWeryfikacja->checkedButton() ? rgSMSWeryfikacja->checkedButton()->text()
                                                         : QStringLiteral("Od ostatniej weryfikacji");
    {
        // The inner block ends the life of the wait cursor object before the restart message can
        // appear.
        TWaitCursor kursor;
        // Mirrors the load in wczytaj: only the local layout is written here, and only if
        // zastosujKopie has just updated it.
        if (!paski_ && nowyStyl != 2)
            ukladLokalny_.Zapisz(UserIni);
        // A QLabel in this place is the constructor's placeholder and not a real frame, so it must
        // not be handed to the archiving hook.
        if (RamkiArchiwizacji.Utworz && RamkiArchiwizacji.Zapisz && !qobject_cast<QLabel*>(RamkiStron[1]))
            RamkiArchiwizacji.Zapisz(RamkiStron[1]);
        WriteIniOptions();
        // Without a data module only the ini options are written; the system options then stay
        // changed in memory alone.
        if (DataM)
            WriteSystemOptions(*DataM);
    }
    cbUzywajEDeklaracjiClick();
    // stylMenu_ was taken when the window opened and isn't updated here, so the comparison is
    // always with the style the window started from.
    if (restart)
        PokazKomunikat(QStringLiteral("Musisz ponownie uruchomić program, by nowe ustawienia przyniosły efekt !"),
                       QStringLiteral("Uwaga !"), MB_ICONINFORMATION | MB_OK);
}

namespace {
void niedostepna()
{
    PokazKomunikat(KomunikatFunkcjaNiedostepna(), QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
}
} // namespace

// Changes only the text field; the option itself is set in BOKClick. The dialog starts in the
// folder already entered or, if there is none, in the user's documents.
void TFKonfiguracja::BBKDUPathClick()
{
    QString start = eKatalogZrzutow->text();
    if (start.isEmpty())
        start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder =
        WybierzFolder(this, QStringLiteral("Wskaż folder, w którym będą przechowywane zrzuty ekranów"), start);
    if (folder.isEmpty())
        return;
    // Write permission is tested on choosing, and a refused folder leaves the previous text in
    // place. A path typed by hand into the field doesn't pass through this test.
    if (!qx::firms::SprawdzPrawoZapisuWKatalogu(folder)) {
        PokazKomunikat(QStringLiteral("Brak wystarczających uprawnień do folderu ") + folder, QStringLiteral("Błąd"),
                       MB_ICONERROR | MB_OK);
        return;
    }
    eKatalogZrzutow->setText(folder);
}

// Unlike the check box handler, this tells the user when the hook is missing, as here the user has
// asked for the action explicitly.
void TFKonfiguracja::btWymusTworzeniePlikowClick()
{
    if (!qx::firms::UslugiKonfiguracji.PrzygotujWzorceEDeklaracji)
        return niedostepna();
    TWaitCursor kursor;
    qx::firms::UslugiKonfiguracji.PrzygotujWzorceEDeklaracji(true);
}

// Acts on the current ribbon immediately, as a preview; the option is stored only by BOKClick.
// Without a ribbon the click changes just the box.
void TFKonfiguracja::cbMinimalizujWstazkeClick()
{
    if (auto* wstazka = qx::shell::BiezacyRibbon())
        wstazka->UstawMinimalizacje(cbMinimalizujWstazke->isChecked());
}

namespace {
// Shared by the login and registration buttons. The page is requested first and the message
// follows, since the user has to close this window to reach the panel where it opens.
void otworzStroneSMS(const std::function<void()>& otworz, const QString& tekst)
{
    if (!otworz)
        return niedostepna();
    otworz();
    PokazKomunikat(tekst, QStringLiteral("Wysyłanie SMS"), MB_ICONINFORMATION | MB_OK);
}
} // namespace

void TFKonfiguracja::btnZalogujSieDoInfoBIPClick()
{
    otworzStroneSMS(qx::firms::UslugiKonfiguracji.OtworzStroneLogowaniaSMS,
                    QStringLiteral("Strona logowania portalu InfoBIP otwiera się w panelu infromacyjnym.\nZamknij "
                                   "konfigurację aby przejść do panelu."));
}

void TFKonfiguracja::btnZarejestrujSieWInfoBIPClick()
{
    otworzStroneSMS(qx::firms::UslugiKonfiguracji.OtworzStroneRejestracjiSMS,
                    QStringLiteral("Strona rejestracji portalu InfoBIP otwiera się w panelu infromacyjnym.\nZamknij "
                                   "konfigurację aby przejść do panelu."));
}

// exec() blocks until the window is closed, so the object can live on the stack. The result is not
// needed, because BOKClick has already stored everything by then.
void OtworzKonfiguracje(QWidget* owner)
{
    TFKonfiguracja okno(owner);
    okno.exec();
}

} // namespace qx::firms_ui
