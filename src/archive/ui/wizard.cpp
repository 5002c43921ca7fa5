// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive_ui/wizard.h"

#include "archive/names.h"
#include "archive_ui/settings_frame.h"
#include "core/data/data_module.h"
#include "core/settings/program_options.h"
#include "core/ui/application_exception.h"
#include "framework/forms/modal_result.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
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
#include <QVBoxLayout>

namespace qx::archive_ui {

namespace {

const char* const Kroki[11] = {"Wstęp",
                               "Przypominanie o archiwizacji",
                               "Jak często uruchamiać archiwizację",
                               "Gdzie przechowywać archiwa",
                               "Logowanie do serwera PostgreSQL",
                               "Kompresja archiwum",
                               "Nazwa archiwum",
                               "Automatyczna archiwizacja",
                               "Przypominanie o usuwaniu archiwów",
                               "Kiedy usuwać archiwa",
                               "Automatyczne usuwanie archiwów"};

const char* const Objasnienia[11] = {
    "Asystent przeprowadzi Cię przez konfigurację archiwizacji i zarządzania archiwami baz danych. Możesz go "
    "uruchomić ponownie w każdej chwili albo zmienić ustawienia w konfiguracji interfejsu lub poleceniem menu "
    "Narzędzia \"Archiwizacja danych, zarządzanie archiwami i przesyłanie baz\". Zapraszamy.",
    "Program może przypominać przy zamykaniu, że należy sporządzić archiwum bazy danych. Regularne archiwa to "
    "podstawowa zasada bezpieczeństwa księgowości prowadzonej elektronicznie. Możesz nie zaznaczać tej opcji, ale "
    "nie jest to zalecane.",
    "Przypomnienie pojawi się po spełnieniu jednego z dwóch warunków: liczby operacji w głównej tabeli zapisów "
    "księgowych albo liczby dni od ostatniego archiwum. Liczba operacji jest przybliżona i obejmuje także zmiany, "
    "których użytkownik nie widzi. Zalecamy sporządzanie archiwum co najmniej raz w tygodniu.",
    "Wskaż folder, do którego użytkownik programu ma dostęp. Jeśli archiwizacja działa na innym komputerze niż "
    "serwer bazy danych, folder musi być widoczny pod tą samą nazwą na obu komputerach.",
    "Serwer bazy danych przyjmuje login i hasło albo logowanie użytkownika sesji. Program przechowuje wyłącznie "
    "nazwę loginu, nigdy jego hasła; o hasło zapyta tuż przed archiwizacją.",
    "Stopień kompresji od 0 (bez kompresji) do 9 (najsilniejsza). Wyższe stopnie trwają znacznie dłużej; szóstka "
    "to rozsądny kompromis.",
    "Nazwa archiwum składa się z części stałej, nazwy bazy, daty i czasu archiwum oraz NIP użytkownika. Data, czas "
    "i nazwa bazy to dobra praktyka. Archiwum można zabezpieczyć hasłem. Przykładowa nazwa widoczna jest w "
    "nagłówku ramki.",
    "Po zaznaczeniu opcji program przy wyjściu sporządzi archiwum bez pytania; w przeciwnym razie zapyta po "
    "przypomnieniu.",
    "Program może przypominać przy zamykaniu o usunięciu archiwów uznanych za stare. Usuwanie starych kopii "
    "oszczędza miejsce na dysku. Możesz nie zaznaczać tej opcji, ale nie jest to zalecane.",
    "Dwa parametry: wiek archiwum w dniach, po którym jest ono zbędne, oraz najmniejsza liczba najnowszych archiwów "
    "zachowywanych nawet wtedy, gdy są starsze. Sugerujemy pięć archiwów, trzy to absolutne minimum.",
    "Po zaznaczeniu opcji program przy wyjściu usunie zbędne archiwa bez pytania; w przeciwnym razie zapyta po "
    "przypomnieniu."};

QSpinBox* licznikKreatora(int od, int doo, int krok = 1)
{
    auto* s = new QSpinBox;
    s->setRange(od, doo);
    s->setSingleStep(krok);
    return s;
}

} // namespace

TFWizArchiwizacja::TFWizArchiwizacja(QWidget* owner) : TFWizard(owner)
{
    setObjectName(QStringLiteral("TFWizArchiwizacja"));
    setWindowTitle(QStringLiteral("Asystent konfiguracji archiwizacji i zarządzania archiwami baz danych"));
    LName->setText(QStringLiteral("Konfiguracja archiwizacji i zarządzania archiwami baz danych"));
    std::vector<QVBoxLayout*> v;
    for (int i = 0; i < 12; ++i) {
        auto* s = new QWidget;
        UstawTag(s, i);
        auto* l = new QVBoxLayout(s);
        if (i < 11) {
            auto* o = new QLabel(QString::fromUtf8(Objasnienia[i]), s);
            o->setWordWrap(true);
            l->addWidget(o);
            DodajKrok(i, QString::fromUtf8(Kroki[i]));
        }
        v.push_back(l);
        WizPageControl->addTab(s, QString::number(i));
    }
    cbUruchomArchiwizator = new QCheckBox(QStringLiteral("Przypominaj mi o archiwizacji bazy danych "));
    v[1]->addWidget(cbUruchomArchiwizator);
    csArchiwumN = licznikKreatora(1, 10000000, 10);
    csArchiwum = licznikKreatora(1, 365);
    auto* f2 = new QFormLayout;
    f2->addRow(QStringLiteral("Przypomnij o archiwizacji bazy danych po każdych "), csArchiwumN);
    f2->addRow(new QLabel(QStringLiteral("operacjach w tabeli  zawierającej zapisy księgowe ")));
    f2->addRow(QStringLiteral("lecz nie rzadziej, niż co"), csArchiwum);
    f2->addRow(new QLabel(QStringLiteral("dni")));
    v[2]->addLayout(f2);
    auto* h3 = new QHBoxLayout;
    edKatalogArchiwum = new QLineEdit;
    edKatalogArchiwum->setMaxLength(500);
    edKatalogArchiwum->setToolTip(QStringLiteral("Katalog, w którym będą składowane kopie zapasowe bazy danych"));
    auto* wybierz = new QPushButton(QStringLiteral("..."));
    wybierz->setObjectName(QStringLiteral("BBKDUPath"));
    h3->addWidget(new QLabel(QStringLiteral("Wskaż katalog przechowywania archiwum")));
    h3->addWidget(edKatalogArchiwum, 1);
    h3->addWidget(wybierz);
    v[3]->addLayout(h3);
    auto* g4 = new QGroupBox(QStringLiteral("Uwierzytelnianie użytkownika na serwerze PostgreSQL"));
    auto* l4 = new QVBoxLayout(g4);
    rgUwierzytelnianieNaSerwerze = new QButtonGroup(this);
    auto* r0 = new QRadioButton(QStringLiteral("użyj loginu"));
    auto* r1 = new QRadioButton(QStringLiteral("użyj konta, którym zalogowany jest program"));
    rgUwierzytelnianieNaSerwerze->addButton(r0, 0);
    rgUwierzytelnianieNaSerwerze->addButton(r1, 1);
    edServerLogin = new QLineEdit;
    l4->addWidget(r0);
    l4->addWidget(edServerLogin);
    l4->addWidget(r1);
    v[4]->addWidget(g4);
    csKompresja = new QSlider(Qt::Horizontal);
    csKompresja->setRange(0, 9);
    csKompresja->setToolTip(QStringLiteral("Zalecany stopień kompresji to 6. Jest to rozsądny kompromis między "
                                           "szybkością tworzenia archiwum a jego rozmiarem."));
    lbKompresja = new QLabel;
    auto* h5 = new QHBoxLayout;
    h5->addWidget(new QLabel(QStringLiteral("0")));
    h5->addWidget(csKompresja, 1);
    h5->addWidget(new QLabel(QStringLiteral("9")));
    v[5]->addLayout(h5);
    v[5]->addWidget(lbKompresja);
    gbNazwaArchiwum = new QGroupBox(QStringLiteral("Nazwa archiwum"));
    gbNazwaArchiwum->setToolTip(QStringLiteral("Po wypełnieniu i zaznaczeniu odpowiednich pól, przykładowa nazwa "
                                               "archiwum wyświetlana jest w nagłówku tej ramki"));
    auto* f6 = new QFormLayout(gbNazwaArchiwum);
    edCzescStalaArchiwum = new QLineEdit;
    edHasloArchiwum = new QLineEdit;
    edHasloArchiwum->setEchoMode(QLineEdit::Password);
    edNIPFirmy = new QLineEdit;
    cbNIPWNazwieArchiwum = new QCheckBox(QStringLiteral("Dołącz NIP użytkownika"));
    cbDataICzasWNazwieArchiwum = new QCheckBox(QStringLiteral("Dołącz datę i czas wykonania archiwum"));
    cbNazwaBazyWArchiwum = new QCheckBox(QStringLiteral("Dołącz nazwę archiwizowanej bazy"));
    f6->addRow(QStringLiteral("Część stała nazwy archiwum"), edCzescStalaArchiwum);
    f6->addRow(QStringLiteral("Hasło archiwum"), edHasloArchiwum);
    f6->addRow(cbNIPWNazwieArchiwum, edNIPFirmy);
    f6->addRow(cbDataICzasWNazwieArchiwum);
    f6->addRow(cbNazwaBazyWArchiwum);
    v[6]->addWidget(gbNazwaArchiwum);
    cbAutoArchiwum = new QCheckBox(QStringLiteral("Uruchamiaj archiwizację automatycznie po spełnieniu warunków "
                                                  "archiwizacji, które określiłem poprzednio"));
    cbAutoArchiwum->setToolTip(QStringLiteral("Zaznaczenie tej opcji powoduje, że program przy wyjściu będzie "
                                              "atuomatycznie  uruchamiał archiwzację bazy danych nie pytając "
                                              "użytkownika o zgodę"));
    v[7]->addWidget(cbAutoArchiwum);
    cbUsuwajArchiwa = new QCheckBox(QStringLiteral("Przypominaj o usuwaniu z dysku starych archiwów baz danych "));
    v[8]->addWidget(cbUsuwajArchiwa);
    csUsuwajArchiwaN = licznikKreatora(1, 10000000);
    csZostawKopie = licznikKreatora(1, 365);
    auto* f9 = new QFormLayout;
    f9->addRow(QStringLiteral("Proponuj usuwanie baz danych starszych niż "), csUsuwajArchiwaN);
    f9->addRow(new QLabel(QStringLiteral("dni")));
    f9->addRow(QStringLiteral("pozostawiając jednak zawsze  co najmniej "), csZostawKopie);
    f9->addRow(new QLabel(QStringLiteral("ostatnich dostępnych ")));
    v[9]->addLayout(f9);
    cbAutoUsuwaj = new QCheckBox(QStringLiteral("Zbędne archiwa usuwaj automatycznie"));
    v[10]->addWidget(cbAutoUsuwaj);
    lbLast = new QLabel(QStringLiteral("To wszystkie kroki, które trzeba było wykonać. Kliknij teraz przycisk "
                                       "\"Zapisz\" a program sprawdzi, czy wszystkie operacje zostały poprawnie "
                                       "wykonane."));
    lbLast->setObjectName(QStringLiteral("lbLast"));
    lbLast->setWordWrap(true);
    v[11]->addWidget(lbLast);
    for (auto* l : v)
        l->addStretch();

    auto podglad = [this] { WykonajZKomunikatem([this] { edCzescStalaArchiwumChange(); }); };
    connect(edCzescStalaArchiwum, &QLineEdit::textChanged, this, podglad);
    connect(edHasloArchiwum, &QLineEdit::textChanged, this, podglad);
    connect(edNIPFirmy, &QLineEdit::textChanged, this, podglad);
    for (QCheckBox* c : {cbNIPWNazwieArchiwum, cbDataICzasWNazwieArchiwum, cbNazwaBazyWArchiwum})
        connect(c, &QCheckBox::clicked, this, podglad);
    connect(csKompresja, &QSlider::valueChanged, this, [this] { csKompresjaChange(); });
    connect(wybierz, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BBKDUPathClick(); }); });
    // Eleven steps on the left need more room than the base's size.
    setFixedSize(720, 560);
    WczytajUstawienia();
}

void TFWizArchiwizacja::WczytajUstawienia()
{
    const archive::TUstawieniaArchiwizacji u = archive::UstawieniaZOpcji(OpcjeProgramu);
    cbUruchomArchiwizator->setChecked(u.UruchomArchiwizator);
    csArchiwumN->setValue(u.InterwalArchiwizacjiN);
    csArchiwum->setValue(u.InterwalArchiwizacji);
    edKatalogArchiwum->setText(u.KatalogArchiwum);
    if (auto* r = rgUwierzytelnianieNaSerwerze->button(u.UwierzytelnianieNaSerwerze == 0 ? 0 : 1))
        r->setChecked(true);
    edServerLogin->setText(u.ServerLogin);
    csKompresja->setValue(u.Kompresja);
    edCzescStalaArchiwum->setText(u.CzescStalaArchiwum);
    edHasloArchiwum->setText(u.HasloArchiwum);
    edNIPFirmy->setText(u.NIPFirmy);
    cbNIPWNazwieArchiwum->setChecked(u.NIPWNazwieArchiwum);
    cbDataICzasWNazwieArchiwum->setChecked(u.DataICzasWNazwieArchiwum);
    cbNazwaBazyWArchiwum->setChecked(u.NazwaBazyWArchiwum);
    cbAutoArchiwum->setChecked(u.AutoArchiwum);
    cbUsuwajArchiwa->setChecked(u.UsuwajArchiwa);
    csUsuwajArchiwaN->setValue(u.UsuwajArchiwaN);
    csZostawKopie->setValue(u.ZostawKopie);
    cbAutoUsuwaj->setChecked(u.AutoUsuwaj);
    csKompresjaChange();
    edCzescStalaArchiwumChange();
}

archive::TUstawieniaArchiwizacji TFWizArchiwizacja::Wartosci() const
{
    archive::TUstawieniaArchiwizacji u;
    u.ServerLogin = edServerLogin->text();
    u.DataICzasWNazwieArchiwum = cbDataICzasWNazwieArchiwum->isChecked();
    u.NazwaBazyWArchiwum = cbNazwaBazyWArchiwum->isChecked();
    u.NIPWNazwieArchiwum = cbNIPWNazwieArchiwum->isChecked();
    u.UruchomArchiwizator = cbUruchomArchiwizator->isChecked();
    u.AutoUsuwaj = cbAutoUsuwaj->isChecked();
    u.UsuwajArchiwa = cbUsuwajArchiwa->isChecked();
    u.InterwalArchiwizacji = csArchiwum->value();
    u.InterwalArchiwizacjiN = csArchiwumN->value();
    u.AutoArchiwum = cbAutoArchiwum->isChecked();
    u.Kompresja = csKompresja->value();
    u.UsuwajArchiwaN = csUsuwajArchiwaN->value();
    u.ZostawKopie = csZostawKopie->value();
    u.CzescStalaArchiwum = edCzescStalaArchiwum->text();
    u.HasloArchiwum = edHasloArchiwum->text();
    u.KatalogArchiwum = edKatalogArchiwum->text();
    u.NIPFirmy = edNIPFirmy->text();
    u.UwierzytelnianieNaSerwerze = rgUwierzytelnianieNaSerwerze->checkedId() == 0 ? 0 : 1;
    return u;
}

void TFWizArchiwizacja::PrzepiszDoRamki()
{
    if (!RamkaKonfiguracji)
        return;
    RamkaKonfiguracji->UstawWartosci(Wartosci());
}

void TFWizArchiwizacja::edCzescStalaArchiwumChange()
{
    if (!DataM)
        return;
    NazwaArchiwum = archive::UtworzNazweArchiwum(*DataM, edNIPFirmy->text(), cbNIPWNazwieArchiwum->isChecked(),
                                                 edCzescStalaArchiwum->text(), cbDataICzasWNazwieArchiwum->isChecked(),
                                                 cbNazwaBazyWArchiwum->isChecked());
    gbNazwaArchiwum->setTitle(TytulNazwyArchiwum(NazwaArchiwum));
}

void TFWizArchiwizacja::csKompresjaChange()
{
    lbKompresja->setText(TekstKompresji(csKompresja->value()));
}

void TFWizArchiwizacja::BBKDUPathClick()
{
    WybierzKatalogArchiwum(this, edKatalogArchiwum);
}

void TFWizArchiwizacja::PokazanoStrone(QWidget* strona, bool)
{
    const int tag = Tag(strona);
    WyroznijKrok(tag == 11 ? -1 : tag);
    if (tag == 4) {
        const QFileInfo k(edKatalogArchiwum->text());
        if (!edKatalogArchiwum->text().isEmpty() && k.isDir())
            OznaczKrok(3);
    } else if (tag == 7) {
        if (!NazwaArchiwum.isEmpty())
            OznaczKrok(6);
    } else if (tag >= 1) {
        OznaczKrok(tag - 1);
    }
    if (tag == 11)
        lbLast->setText(
            WszystkieKrokiWykonane()
                ? QStringLiteral(" Gratulacje - konfiguracja archiwizacji i zarządzania archiwami baz danych została "
                                 "zakończona pomyślnie.")
                : QStringLiteral(" Nie wykonałeś wszystkich niezbędnych operacji. Wróć do nich przyciskiem Wstecz. "
                                 "\r\nSą one zaznaczone na panelu z lewej strony oznaczone na czerwono. "));
}

QWidget* TFWizArchiwizacja::NastepnaStrona(QWidget* biezaca)
{
    const int i = WizPageControl->indexOf(biezaca);
    return i + 1 < WizPageControl->count() ? WizPageControl->widget(i + 1) : nullptr;
}

QWidget* TFWizArchiwizacja::PoprzedniaStrona(QWidget* biezaca)
{
    const int i = WizPageControl->indexOf(biezaca);
    return i > 0 ? WizPageControl->widget(i - 1) : nullptr;
}

void TFWizArchiwizacja::Zakoncz()
{
    PrzepiszDoRamki();
    if (ZapiszPoZakonczeniu && RamkaKonfiguracji)
        RamkaKonfiguracji->ZapiszUstawieniaWBazie();
    done(mrOk);
}

} // namespace qx::archive_ui
