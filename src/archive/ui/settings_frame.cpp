// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive_ui/settings_frame.h"

#include "archive/names.h"
#include "archive/reminder.h"
#include "archive_ui/history_frame.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/errors/special_folders.h"
#include "core/messages/messages.h"
#include "core/settings/program_options.h"
#include "core/ui/application_exception.h"
#include "platform/db/database.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace qx::archive_ui {

namespace {

QSpinBox* licznik(QWidget* rodzic, const char* nazwa, int od, int doo, int krok = 1)
{
    auto* s = new QSpinBox(rodzic);
    s->setObjectName(QString::fromLatin1(nazwa));
    s->setRange(od, doo);
    s->setSingleStep(krok);
    return s;
}

QCheckBox* pole(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* c = new QCheckBox(tekst, rodzic);
    c->setObjectName(QString::fromLatin1(nazwa));
    return c;
}

void uruchom(const std::function<void()>& f)
{
    WykonajZKomunikatem(f);
}

} // namespace

TFrIloscOperacjiDoArchiwizacji::TFrIloscOperacjiDoArchiwizacji(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrIloscOperacjiDoArchiwizacji1"));
    auto* f = new QFormLayout(this);
    lbOperacjeDoArchiwizacji = new QLabel(this);
    lbOperacjeDoArchiwizacji->setObjectName(QStringLiteral("lbOperacjeDoArchiwizacji"));
    lbDniDoArchiwizacji = new QLabel(this);
    lbDniDoArchiwizacji->setObjectName(QStringLiteral("lbDniDoArchiwizacji"));
    f->addRow(QStringLiteral("Ilość operacji do następnej archiwizacji wynosi ............"), lbOperacjeDoArchiwizacji);
    f->addRow(QStringLiteral("Ilość dni do następnej archiwizacji..............................."), lbDniDoArchiwizacji);
}

void TFrIloscOperacjiDoArchiwizacji::PokazPozostalo()
{
    auto pokaz = [this](const QString& gora, const QString& dol, const QString& kolor) {
        lbOperacjeDoArchiwizacji->setText(gora);
        lbDniDoArchiwizacji->setText(dol);
        const QString styl = kolor.isEmpty() ? QString() : QStringLiteral("color: ") + kolor;
        lbOperacjeDoArchiwizacji->setStyleSheet(styl);
        lbDniDoArchiwizacji->setStyleSheet(styl);
    };
    if (OpcjeProgramu.UruchomArchiwizator == 0) {
        pokaz(QStringLiteral("ARCHIWIZACJA"), QStringLiteral("NIEAKTYWNA"), QStringLiteral("teal"));
        return;
    }
    int dni = 0;
    int operacje = 0;
    if (DataM)
        archive::ObliczPozostaloDoArchiwizacji(*DataM, dni, operacje);
    if (operacje < 0 || dni < 0)
        pokaz(QStringLiteral("URUCHOM"), QStringLiteral("ARCHIWIZACJĘ"), QStringLiteral("red"));
    else
        pokaz(QString::number(operacje), QString::number(dni), QString());
}

TFrKonfiguracjaArchiwizacji::TFrKonfiguracjaArchiwizacji(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KonfiguracjaArchiwizacji"));
    auto* v = new QVBoxLayout(this);
    auto* przypomnienie = new QHBoxLayout;
    cbUruchomArchiwizator = pole(this, "cbUruchomArchiwizator",
                                 QStringLiteral("Przypomnij o archiwizacji bazy danych po każdych "));
    csArchiwumN = licznik(this, "csArchiwumN", 1, 10000000, 10);
    csArchiwum = licznik(this, "csArchiwum", 1, 365);
    // The sentence on two lines, the second under the box's caption: on one
    // it widened the window past a small screen.
    const int wciecie = style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                        style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    przypomnienie->addWidget(cbUruchomArchiwizator);
    przypomnienie->addWidget(csArchiwumN);
    przypomnienie->addWidget(new QLabel(QStringLiteral("operacjach w tabeli  "), this));
    przypomnienie->addStretch();
    v->addLayout(przypomnienie);
    auto* przypomnienie2 = new QHBoxLayout;
    przypomnienie2->addSpacing(wciecie);
    przypomnienie2->addWidget(new QLabel(QStringLiteral("zawierającej zapisy księgowe lecz nie rzadziej niż co "), this));
    przypomnienie2->addWidget(csArchiwum);
    przypomnienie2->addWidget(new QLabel(QStringLiteral("dni"), this));
    przypomnienie2->addStretch();
    v->addLayout(przypomnienie2);
    FrIloscOperacjiDoArchiwizacji1 = new TFrIloscOperacjiDoArchiwizacji(this);
    v->addWidget(FrIloscOperacjiDoArchiwizacji1);
    auto* przyciski = new QHBoxLayout;
    btPrzywrocZalecane = new QPushButton(QStringLiteral("Przywróć ustawienia zalecane"), this);
    btPrzywrocZalecane->setObjectName(QStringLiteral("btPrzywrocZalecane"));
    btZapiszUstawienia = new QPushButton(QStringLiteral("Zapisz te ustawienia"), this);
    btZapiszUstawienia->setObjectName(QStringLiteral("btZapiszUstawienia"));
    btZapiszUstawienia->setToolTip(
        QStringLiteral("Naciśnięcie tego przycisku powoduje zapamiętanie na stałe ustawień z tej formatki"));
    przyciski->addWidget(btPrzywrocZalecane);
    przyciski->addWidget(btZapiszUstawienia);
    przyciski->addStretch();
    v->addLayout(przyciski);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* TabSheet1 = new QWidget;
    auto* t1 = new QVBoxLayout(TabSheet1);
    auto* katalog = new QHBoxLayout;
    edKatalogArchiwum = new QLineEdit(TabSheet1);
    edKatalogArchiwum->setObjectName(QStringLiteral("edKatalogArchiwum"));
    edKatalogArchiwum->setMaxLength(500);
    edKatalogArchiwum->setToolTip(QStringLiteral("Katalog, w którym będą składowane kopie zapasowe bazy danych"));
    BBKDUPath = new QPushButton(QStringLiteral("..."), TabSheet1);
    BBKDUPath->setObjectName(QStringLiteral("BBKDUPath"));
    katalog->addWidget(new QLabel(QStringLiteral("Katalog przechowywania archiwum"), TabSheet1));
    katalog->addWidget(edKatalogArchiwum, 1);
    katalog->addWidget(BBKDUPath);
    t1->addLayout(katalog);
    auto* kompresja = new QHBoxLayout;
    lbKompresja = new QLabel(TabSheet1);
    lbKompresja->setObjectName(QStringLiteral("lbKompresja"));
    csKompresja = new QSlider(Qt::Horizontal, TabSheet1);
    csKompresja->setObjectName(QStringLiteral("csKompresja"));
    csKompresja->setRange(0, 9);
    csKompresja->setTickPosition(QSlider::TicksBelow);
    csKompresja->setToolTip(QStringLiteral("Zalecany stopień kompresji to 6. Jest to rozsądny kompromis między "
                                           "szybkością tworzenia archiwum a jego rozmiarem."));
    kompresja->addWidget(lbKompresja);
    kompresja->addWidget(new QLabel(QStringLiteral("0"), TabSheet1));
    kompresja->addWidget(csKompresja, 1);
    kompresja->addWidget(new QLabel(QStringLiteral("9"), TabSheet1));
    t1->addLayout(kompresja);
    rgUwierzytelnianieNaSerwerze =
        new QGroupBox(QStringLiteral("Uwierzytelnianie użytkownika na serwerze PostgreSQL"), TabSheet1);
    rgUwierzytelnianieNaSerwerze->setObjectName(QStringLiteral("rgUwierzytelnianieNaSerwerze"));
    auto* ru = new QHBoxLayout(rgUwierzytelnianieNaSerwerze);
    grupaUwierzytelniania = new QButtonGroup(this);
    auto* r0 = new QRadioButton(QStringLiteral("użyj loginu"), rgUwierzytelnianieNaSerwerze);
    auto* r1 = new QRadioButton(QStringLiteral("użyj konta, którym zalogowany jest program"),
                                rgUwierzytelnianieNaSerwerze);
    grupaUwierzytelniania->addButton(r0, 0);
    grupaUwierzytelniania->addButton(r1, 1);
    edServerLogin = new QLineEdit(rgUwierzytelnianieNaSerwerze);
    edServerLogin->setObjectName(QStringLiteral("edServerLogin"));
    ru->addWidget(r0);
    ru->addWidget(edServerLogin);
    ru->addWidget(r1);
    t1->addWidget(rgUwierzytelnianieNaSerwerze);
    gbNazwaArchiwum = new QGroupBox(QStringLiteral("Nazwa archiwum"), TabSheet1);
    gbNazwaArchiwum->setObjectName(QStringLiteral("gbNazwaArchiwum"));
    gbNazwaArchiwum->setToolTip(QStringLiteral("Po wypełnieniu i zaznaczeniu odpowiednich pól, przykładowa nazwa "
                                               "archiwum wyświetlana jest w nagłówku tej ramki"));
    auto* fn = new QFormLayout(gbNazwaArchiwum);
    edCzescStalaArchiwum = new QLineEdit(gbNazwaArchiwum);
    edCzescStalaArchiwum->setObjectName(QStringLiteral("edCzescStalaArchiwum"));
    edCzescStalaArchiwum->setValidator(new TFiltrNazwyPliku(edCzescStalaArchiwum));
    fn->addRow(QStringLiteral("Część stała nazwy archiwum"), edCzescStalaArchiwum);
    cbNazwaBazyWArchiwum = pole(gbNazwaArchiwum, "cbNazwaBazyWArchiwum", QStringLiteral("Dołącz nazwę archiwizowanej bazy"));
    cbDataICzasWNazwieArchiwum = pole(gbNazwaArchiwum, "cbDataICzasWNazwieArchiwum",
                                      QStringLiteral("Dołącz datę i czas wykonania archiwum"));
    cbNIPWNazwieArchiwum = pole(gbNazwaArchiwum, "cbNIPWNazwieArchiwum", QStringLiteral("Dołącz NIP użytkownika"));
    edNIPFirmy = new QLineEdit(gbNazwaArchiwum);
    edNIPFirmy->setObjectName(QStringLiteral("edNIPFirmy"));
    fn->addRow(cbNazwaBazyWArchiwum);
    fn->addRow(cbDataICzasWNazwieArchiwum);
    fn->addRow(cbNIPWNazwieArchiwum, edNIPFirmy);
    fn->addRow(new QLabel(QStringLiteral("(Uwaga: zaznaczenie obowiązkowe jeśli archiwum ma być przesłane do TARNEL "
                                         "ORTUS !)"),
                          gbNazwaArchiwum));
    edHasloArchiwum = new QLineEdit(gbNazwaArchiwum);
    edHasloArchiwum->setObjectName(QStringLiteral("edHasloArchiwum"));
    edHasloArchiwum->setEchoMode(QLineEdit::Password);
    fn->addRow(QStringLiteral("Hasło archiwum"), edHasloArchiwum);
    t1->addWidget(gbNazwaArchiwum);
    PageControl1->addTab(TabSheet1, QStringLiteral("Parametry archiwizacji bazy danych"));

    auto* TabSheet2 = new QWidget;
    auto* t2 = new QVBoxLayout(TabSheet2);
    auto* usuwanie = new QHBoxLayout;
    cbUsuwajArchiwa = pole(TabSheet2, "cbUsuwajArchiwa", QStringLiteral("Proponuj usuwanie baz danych starszych niż "));
    csUsuwajArchiwaN = licznik(TabSheet2, "csUsuwajArchiwaN", 1, 10000000);
    csZostawKopie = licznik(TabSheet2, "csZostawKopie", 1, 365);
    usuwanie->addWidget(cbUsuwajArchiwa);
    usuwanie->addWidget(csUsuwajArchiwaN);
    usuwanie->addWidget(new QLabel(QStringLiteral("dni"), TabSheet2));
    usuwanie->addStretch();
    t2->addLayout(usuwanie);
    auto* usuwanie2 = new QHBoxLayout;
    usuwanie2->addSpacing(wciecie);
    usuwanie2->addWidget(new QLabel(QStringLiteral("pozostawiając co najmniej "), TabSheet2));
    usuwanie2->addWidget(csZostawKopie);
    usuwanie2->addWidget(new QLabel(QStringLiteral("ostatnich dostępnych "), TabSheet2));
    usuwanie2->addStretch();
    t2->addLayout(usuwanie2);
    HistoriaArchiwizacji = new TFHistoriaArchiwizacjiFr(TabSheet2);
    HistoriaArchiwizacji->LV->setToolTip(QStringLiteral("Lista archiwów bazy danych dostępnych z tego komputera"));
    t2->addWidget(HistoriaArchiwizacji, 1);
    cbAutoUsuwaj = pole(TabSheet2, "cbAutoUsuwaj", QStringLiteral("Zbędne archiwa usuwaj automatycznie"));
    t2->addWidget(cbAutoUsuwaj);
    PageControl1->addTab(TabSheet2, QStringLiteral("Zarządzanie archiwami baz danych"));
    v->addWidget(PageControl1, 1);
    cbAutoArchiwum = pole(this, "cbAutoArchiwum",
                          QStringLiteral("Uruchamiaj archiwizację automatycznie po spełnieniu powyższych warunków"));
    cbAutoArchiwum->setToolTip(QStringLiteral("Zaznaczenie tej opcji powoduje, że program przy wyjściu będzie "
                                              "atuomatycznie  uruchamiał archiwzację bazy danych nie pytając "
                                              "użytkownika o zgodę"));
    v->addWidget(cbAutoArchiwum);

    auto podglad = [this] { uruchom([this] { edCzescStalaArchiwumChange(); }); };
    connect(edCzescStalaArchiwum, &QLineEdit::textChanged, this, podglad);
    connect(edNIPFirmy, &QLineEdit::textChanged, this, podglad);
    for (QCheckBox* c : {cbNazwaBazyWArchiwum, cbDataICzasWNazwieArchiwum, cbNIPWNazwieArchiwum})
        connect(c, &QCheckBox::clicked, this, podglad);
    connect(cbUruchomArchiwizator, &QCheckBox::clicked, this,
            [this] { uruchom([this] { cbUruchomArchiwizatorClick(); }); });
    connect(cbUsuwajArchiwa, &QCheckBox::clicked, this, [this] { uruchom([this] { cbUsuwajArchiwaClick(); }); });
    connect(grupaUwierzytelniania, &QButtonGroup::idClicked, this, [this] { rgUwierzytelnianieNaSerwerzeClick(); });
    connect(csKompresja, &QSlider::valueChanged, this, [this] { csKompresjaChange(); });
    connect(BBKDUPath, &QPushButton::clicked, this, [this] { uruchom([this] { BBKDUPathClick(); }); });
    connect(btPrzywrocZalecane, &QPushButton::clicked, this, [this] { uruchom([this] { UstawZalecane(); }); });
    connect(btZapiszUstawienia, &QPushButton::clicked, this,
            [this] { uruchom([this] { ZapiszUstawieniaWBazie(); }); });
    for (QSpinBox* s : {csUsuwajArchiwaN, csZostawKopie})
        connect(s, &QSpinBox::valueChanged, this, [this] {
            if (!ladowanie_)
                uruchom([this] { csUsuwajArchiwaNChange(); });
        });
    if (DataM && DataM->SessionDatabase() && DataM->SessionDatabase()->engine() == qx::db::Engine::SQLite)
        rgUwierzytelnianieNaSerwerze->setEnabled(false);
}

archive::TUstawieniaArchiwizacji TFrKonfiguracjaArchiwizacji::Wartosci() const
{
    archive::TUstawieniaArchiwizacji u;
    u.UruchomArchiwizator = cbUruchomArchiwizator->isChecked();
    u.InterwalArchiwizacji = csArchiwum->value();
    u.InterwalArchiwizacjiN = csArchiwumN->value();
    u.AutoArchiwum = cbAutoArchiwum->isChecked();
    u.KatalogArchiwum = edKatalogArchiwum->text();
    u.Kompresja = csKompresja->value();
    u.UwierzytelnianieNaSerwerze = grupaUwierzytelniania->checkedId() == 0 ? 0 : 1;
    u.ServerLogin = edServerLogin->text();
    u.CzescStalaArchiwum = edCzescStalaArchiwum->text();
    u.NazwaBazyWArchiwum = cbNazwaBazyWArchiwum->isChecked();
    u.DataICzasWNazwieArchiwum = cbDataICzasWNazwieArchiwum->isChecked();
    u.NIPWNazwieArchiwum = cbNIPWNazwieArchiwum->isChecked();
    u.NIPFirmy = edNIPFirmy->text();
    u.HasloArchiwum = edHasloArchiwum->text();
    u.UsuwajArchiwa = cbUsuwajArchiwa->isChecked();
    u.UsuwajArchiwaN = csUsuwajArchiwaN->value();
    u.ZostawKopie = csZostawKopie->value();
    u.AutoUsuwaj = cbAutoUsuwaj->isChecked();
    return u;
}

void TFrKonfiguracjaArchiwizacji::UstawWartosci(const archive::TUstawieniaArchiwizacji& u)
{
    ladowanie_ = true;
    edServerLogin->setText(u.ServerLogin);
    cbDataICzasWNazwieArchiwum->setChecked(u.DataICzasWNazwieArchiwum);
    cbNazwaBazyWArchiwum->setChecked(u.NazwaBazyWArchiwum);
    cbNIPWNazwieArchiwum->setChecked(u.NIPWNazwieArchiwum);
    cbUruchomArchiwizator->setChecked(u.UruchomArchiwizator);
    cbAutoUsuwaj->setChecked(u.AutoUsuwaj);
    cbUsuwajArchiwa->setChecked(u.UsuwajArchiwa);
    csArchiwum->setValue(u.InterwalArchiwizacji);
    csArchiwumN->setValue(u.InterwalArchiwizacjiN);
    cbAutoArchiwum->setChecked(u.AutoArchiwum && u.UruchomArchiwizator);
    csKompresja->setValue(u.Kompresja);
    csUsuwajArchiwaN->setValue(u.UsuwajArchiwaN);
    csZostawKopie->setValue(u.ZostawKopie);
    edCzescStalaArchiwum->setText(u.CzescStalaArchiwum);
    edHasloArchiwum->setText(u.HasloArchiwum);
    edKatalogArchiwum->setText(u.KatalogArchiwum);
    edNIPFirmy->setText(u.NIPFirmy);
    if (auto* r = grupaUwierzytelniania->button(u.UwierzytelnianieNaSerwerze == 0 ? 0 : 1))
        r->setChecked(true);
    ladowanie_ = false;
    for (QWidget* w : {static_cast<QWidget*>(csArchiwum), static_cast<QWidget*>(csArchiwumN),
                       static_cast<QWidget*>(cbAutoArchiwum)})
        w->setEnabled(u.UruchomArchiwizator);
    for (QWidget* w : {static_cast<QWidget*>(csUsuwajArchiwaN), static_cast<QWidget*>(csZostawKopie),
                       static_cast<QWidget*>(cbAutoUsuwaj), static_cast<QWidget*>(HistoriaArchiwizacji)})
        w->setEnabled(u.UsuwajArchiwa);
    edServerLogin->setEnabled(u.UwierzytelnianieNaSerwerze == 0);
    csKompresjaChange();
    edCzescStalaArchiwumChange();
}

void TFrKonfiguracjaArchiwizacji::WczytajUstawienia()
{
    UstawWartosci(archive::UstawieniaZOpcji(OpcjeProgramu));
    HistoriaArchiwizacji->WczytajArchiwaDoUsuniecia(csUsuwajArchiwaN->value(), csZostawKopie->value());
    OdswiezPozostalo();
}

void TFrKonfiguracjaArchiwizacji::ZapiszUstawienia()
{
    archive::ZapiszDoOpcji(Wartosci(), OpcjeProgramu);
}

void TFrKonfiguracjaArchiwizacji::ZapiszUstawieniaWBazie()
{
    TWaitCursor kursor;
    ZapiszUstawienia();
    if (DataM)
        archive::ZapiszUstawieniaWBazie(*DataM);
}

void TFrKonfiguracjaArchiwizacji::UstawZalecane()
{
    archive::TUstawieniaArchiwizacji u = Wartosci();
    archive::UstawZalecane(u, DataM ? archive::LiczbaUzytkownikow(*DataM) : 0);
    if (u.KatalogArchiwum.isEmpty())
        u.KatalogArchiwum = FolderSpecjalny(5);
    UstawWartosci(u);
    edNIPFirmy->setStyleSheet(QString());
}

void TFrKonfiguracjaArchiwizacji::OdswiezPozostalo()
{
    FrIloscOperacjiDoArchiwizacji1->PokazPozostalo();
}

void TFrKonfiguracjaArchiwizacji::edCzescStalaArchiwumChange()
{
    if (ladowanie_ || !DataM)
        return;
    const QString nazwa = archive::UtworzNazweArchiwum(*DataM, edNIPFirmy->text(), cbNIPWNazwieArchiwum->isChecked(),
                                                      edCzescStalaArchiwum->text(),
                                                      cbDataICzasWNazwieArchiwum->isChecked(),
                                                      cbNazwaBazyWArchiwum->isChecked());
    gbNazwaArchiwum->setTitle(TytulNazwyArchiwum(nazwa));
}

void TFrKonfiguracjaArchiwizacji::cbUruchomArchiwizatorClick()
{
    const bool wl = cbUruchomArchiwizator->isChecked();
    csArchiwum->setEnabled(wl);
    csArchiwumN->setEnabled(wl);
    cbAutoArchiwum->setEnabled(wl);
    if (!wl)
        cbAutoArchiwum->setChecked(false);
    OpcjeProgramu.UruchomArchiwizator = wl ? 1 : 0;
    OdswiezPozostalo();
}

void TFrKonfiguracjaArchiwizacji::cbUsuwajArchiwaClick()
{
    const bool wl = cbUsuwajArchiwa->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(csUsuwajArchiwaN), static_cast<QWidget*>(csZostawKopie),
                       static_cast<QWidget*>(cbAutoUsuwaj), static_cast<QWidget*>(HistoriaArchiwizacji)})
        w->setEnabled(wl);
    if (!wl)
        cbAutoUsuwaj->setChecked(false);
}

void TFrKonfiguracjaArchiwizacji::rgUwierzytelnianieNaSerwerzeClick()
{
    edServerLogin->setEnabled(grupaUwierzytelniania->checkedId() == 0);
}

void TFrKonfiguracjaArchiwizacji::csKompresjaChange()
{
    lbKompresja->setText(TekstKompresji(csKompresja->value()));
}

void TFrKonfiguracjaArchiwizacji::BBKDUPathClick()
{
    WybierzKatalogArchiwum(this, edKatalogArchiwum);
}

void TFrKonfiguracjaArchiwizacji::csUsuwajArchiwaNChange()
{
    HistoriaArchiwizacji->WczytajArchiwaDoUsuniecia(csUsuwajArchiwaN->value(), csZostawKopie->value());
}

TFiltrNazwyPliku::State TFiltrNazwyPliku::validate(QString& tekst, int&) const
{
    for (QChar z : tekst)
        if (archive::ZnakZabronionyWNazwie(z))
            return Invalid;
    return Acceptable;
}

void WybierzKatalogArchiwum(QWidget* parent, QLineEdit* pole)
{
    const QString obecny = pole->text();
    const QString k = QFileDialog::getExistingDirectory(
        parent, QStringLiteral("Wskaż folder, w którym będą przechowywane archiwa."),
        obecny.isEmpty() ? FolderSpecjalny(5) : obecny);
    if (k.isEmpty())
        return;
    if (!archive::SprawdzPrawoZapisuWKatalogu(k)) {
        PokazKomunikat(QStringLiteral("Brak wystarczających uprawnień do folderu ") + k, QStringLiteral("Błąd"),
                       MB_ICONERROR | MB_OK);
        return;
    }
    pole->setText(k);
}

QString TekstKompresji(int stopien)
{
    return QStringLiteral("Stopień kompresji : ") + QString::number(stopien);
}

QString TytulNazwyArchiwum(const QString& nazwa)
{
    return QStringLiteral("Nazwa archiwum : ") + nazwa + QStringLiteral(".zip");
}

} // namespace qx::archive_ui
