// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets_ui/purchase_steps.h"
#include "assets_ui/purchase_frame.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/counterparty_frame.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/widgets.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"
#include "reports/wybierz_wydruk.h"
#include "vat/entries/model.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qx::assets_ui {

namespace {

// The type of a VAT register's entry.
constexpr int kTypZapisuRejestru = 102;

} // namespace

QWidget* DodajStroneKreatora(QTabWidget* karty, int tag)
{
    auto* s = new QWidget;
    UstawTag(s, tag);
    new QVBoxLayout(s);
    karty->addTab(s, QString::number(tag));
    return s;
}

QVBoxLayout* UkladStrony(QWidget* strona)
{
    return static_cast<QVBoxLayout*>(strona->layout());
}

QWidget* NastepnaWKolejnosci(const QList<QWidget*>& strony, QWidget* biezaca)
{
    const qsizetype i = strony.indexOf(biezaca);
    return i >= 0 && i + 1 < strony.size() ? strony[i + 1] : nullptr;
}

QWidget* PoprzedniaWKolejnosci(const QList<QWidget*>& strony, QWidget* biezaca)
{
    const qsizetype i = strony.indexOf(biezaca);
    return i > 0 ? strony[i - 1] : nullptr;
}

TQXNumEdit* PoleKwoty(QWidget* rodzic, const QString& nazwa, int miejsca, bool tylkoOdczyt)
{
    auto* e = new TQXNumEdit(rodzic);
    e->setObjectName(nazwa);
    e->Decimals = miejsca;
    if (tylkoOdczyt)
        e->setReadOnly(true);
    return e;
}

void WierszSiatki(QGridLayout* s, int w, int k, const QString& opis, QWidget* pole)
{
    s->addWidget(new QLabel(opis, pole->parentWidget()), w, k);
    s->addWidget(pole, w, k + 1);
}

void UwagaKreatora(const QString& tekst)
{
    PokazKomunikat(tekst, QStringLiteral("Uwaga!"), MB_ICONWARNING | MB_OK);
}

std::optional<int> WybierzRejestrZakupowST(QWidget* owner, qx::db::Connection& c)
{
    struct Rejestr {
        int Id;
        QString Nazwa;
        int Wariant;
    };
    QList<Rejestr> rejestry;
    c.forEachRow(QStringLiteral("SELECT ID, NAZWA, WARIANT_VAT7 FROM RV_REJESTR_VAT WHERE WARIANT_VAT7 IN (3, 4)"
                                " AND ID_FIRMY = ? ORDER BY ID"),
                 qx::db::Params(QVariantList{AktualnaFirma.Id}), [&rejestry](const qx::db::RowView& r) {
                     rejestry << Rejestr{int(r.integer(0)), r.text(1), int(r.integer(2))};
                 });
    if (rejestry.isEmpty()) {
        PokazKomunikat(QStringLiteral("Nie masz zdefiniowanego żadnego rejestru VAT dla środków trwałych. Musisz go"
                                      " najpierw utworzyć, by dodać nowy środek trwały."),
                       QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
        return std::nullopt;
    }
    Rejestr wybrany{-1, QString(), 0};
    if (rejestry.size() == 1) {
        wybrany = rejestry.first();
    } else {
        TFWybierzWydruk wybor(owner);
        wybor.setWindowTitle(QStringLiteral("Wybierz rejestr VAT, do którego ma być przypisany zapis"));
        wybor.PokazObraz(false);
        wybor.PokazNazwy(false);
        wybor.WezlyZRekordem = true;
        for (const Rejestr& r : std::as_const(rejestry))
            wybor.DodajWydrukZDanymi(r.Nazwa, r.Id, nullptr);
        if (wybor.exec() == QDialog::Accepted)
            for (const Rejestr& r : std::as_const(rejestry))
                if (r.Id == wybor.Tag.toInt())
                    wybrany = r;
    }
    vat::RejestrBiezacy = vat::TRejestrBiezacy{wybrany.Id, 7, wybrany.Wariant, 3, false};
    TListaParametrow::Dodaj(QStringLiteral("Rejestr_Nazwa"), wybrany.Nazwa);
    return wybrany.Id;
}

bool SprawdzRozliczenieZakupu(TFrZapisST& ramka)
{
    const int sposob = ramka.Sposob();
    if (sposob == 0 && ramka.IdZapisu() == 0) {
        UwagaKreatora(QStringLiteral(
            "Jeśli przyjęcie środka trwałego odbywa się w oparciu o fakturę VAT, należy ją wskazać z kartoteki. Jeśli"
            " faktury tej nie ma jeszcze w rejestrze, należy cofnąć się do zakładki \"Wprowadzanie wartości środka"
            " trwałego \" oraz usunąć zaznaczenie z pola \"Nie księguj przyjęcia środka trwałego do rejestru VAT\""));
        ramka.bbWybierzClick();
        return false;
    }
    if (sposob == 1 && ramka.FrKontrahent->IdKontrahenta() == 0) {
        UwagaKreatora(QStringLiteral("Jeśli przyjęcie środka trwałego ma być rozliczane, należy wskazać kontrahenta z kartoteki"));
        ramka.FrKontrahentBKontrahentClick();
        return false;
    }
    if (ramka.EWartoscNabycia->Kwota() == Currency() && sposob != 2) {
        UwagaKreatora(QStringLiteral("Jeśli przyjęcie środka trwałego ma być rozliczane, wartość nabycia musi być większa od zera"));
        ramka.EWartoscNabycia->setFocus();
        return false;
    }
    return true;
}

TFWizSTZakup::TFWizSTZakup(QWidget* owner) : TFWizard(owner) {}

TFWizSTZakup::~TFWizSTZakup() = default;

qx::db::Connection& TFWizSTZakup::polaczenie() const
{
    return Komenda->Connection->Physical();
}

QWidget* TFWizSTZakup::NastepnaStrona(QWidget* biezaca)
{
    return NastepnaWKolejnosci(strony_, biezaca);
}

QWidget* TFWizSTZakup::PoprzedniaStrona(QWidget* biezaca)
{
    return PoprzedniaWKolejnosci(strony_, biezaca);
}

bool TFWizSTZakup::Dalej()
{
    if (!MoznaDalej(WizPageControl->currentWidget()))
        return false;
    TFWizard::BNextClick();
    return true;
}

void TFWizSTZakup::BAgainClick()
{
    PokazanoStrone(WizPageControl->currentWidget(), true);
}

void TFWizSTZakup::DodajKroki(std::span<const char* const> kroki, std::initializer_list<QWidget**> strony)
{
    Q_ASSERT(kroki.size() == strony.size());
    for (int i = 0; i < int(kroki.size()); ++i)
        DodajKrok(i, QString::fromUtf8(kroki[std::size_t(i)]));
    for (QLabel* l : PanelLeft->findChildren<QLabel*>())
        if (!dynamic_cast<TObrazekKroku*>(l) && Tag(l) == 1)
            EtykietaKroku1 = l;
    for (QWidget** s : strony) {
        *s = DodajStroneKreatora(WizPageControl, int(strony_.size()));
        strony_ << *s;
    }
}

void TFWizSTZakup::UtworzWstep(const QString& tekst)
{
    auto* wstep = new QLabel(tekst, TSTStart);
    wstep->setWordWrap(true);
    UkladStrony(TSTStart)->addWidget(wstep);
    UkladStrony(TSTStart)->addStretch();
}

void TFWizSTZakup::UtworzPolaWartosci(const QString& opis, const QString& nieKsieguj)
{
    LWartoscOpis = new QLabel(opis, TSTWartosc);
    EWartosc = PoleKwoty(TSTWartosc, QStringLiteral("EWartosc"), 2);
    ENrDokumentu = new QLineEdit(TSTWartosc);
    ENrDokumentu->setObjectName(QStringLiteral("ENrDokumentu"));
    EData = new TQXDateEdit(TSTWartosc);
    EData->setObjectName(QStringLiteral("EData"));
    BRejVATAgain = new QPushButton(QStringLiteral("&Powtórz"), TSTWartosc);
    BRejVATAgain->setObjectName(QStringLiteral("BRejVATAgain"));
    BRejVATAgain->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    BRejVATAgain->setFocusPolicy(Qt::NoFocus);
    BNieKsieguj = new QCheckBox(nieKsieguj, TSTWartosc);
    BNieKsieguj->setObjectName(QStringLiteral("BNieKsieguj"));
}

void TFWizSTZakup::UtworzRozliczanie()
{
    FrZapisST = new TFrZapisST(TSTRozliczanie);
    FrZapisST->cbZweryfikowanoPowiazanie->hide();
    UkladStrony(TSTRozliczanie)->addWidget(FrZapisST);
    UkladStrony(TSTRozliczanie)->addStretch();
}

QLabel* TFWizSTZakup::UtworzPlan(const QString& opis)
{
    auto* tekst = new QLabel(opis, TSTAmortyzacja);
    tekst->setWordWrap(true);
    CBPlan = new QCheckBox(QStringLiteral("Generuj plan amortyzacyjny"), TSTAmortyzacja);
    CBPlan->setObjectName(QStringLiteral("CBPlan"));
    CBPlan->setChecked(true);
    UkladStrony(TSTAmortyzacja)->addWidget(tekst);
    UkladStrony(TSTAmortyzacja)->addWidget(CBPlan);
    return tekst;
}

void TFWizSTZakup::UtworzZakonczenie()
{
    LStop = new QLabel(TSTStop);
    LStop->setObjectName(QStringLiteral("LStop"));
    LStop->setWordWrap(true);
    UkladStrony(TSTStop)->addWidget(LStop);
    UkladStrony(TSTStop)->addStretch();
}

void TFWizSTZakup::UstawKsiegowanie()
{
    BNieKsieguj->setChecked(!AktualnaFirma.PlatnikVAT);
    BNieKsieguj->setVisible(AktualnaFirma.PlatnikVAT);
    BRejVATAgain->setEnabled(AktualnaFirma.PlatnikVAT);
    FrZapisST->Inicjuj(-1, Komenda, 1);
    BNieKsiegujClick();
}

std::function<void()> TFWizSTZakup::Chronione(std::function<void()> f)
{
    return [f = std::move(f)] { WykonajZKomunikatem(f); };
}

void TFWizSTZakup::PolaczPrzyciski()
{
    disconnect(BNext, &QAbstractButton::clicked, nullptr, nullptr);
    connect(BNext, &QAbstractButton::clicked, this, Chronione([this] { Dalej(); }));
    connect(BNieKsieguj, &QCheckBox::clicked, this, Chronione([this] { BNieKsiegujClick(); }));
    connect(BRejVATAgain, &QPushButton::clicked, this, Chronione([this] { BAgainClick(); }));
    connect(ENrDokumentu, &QLineEdit::textChanged, this,
            [this] { FrZapisST->ENrFakturyZakupu->setText(ENrDokumentu->text()); });
}

bool TFWizSTZakup::PrzelaczPolaWartosci(std::initializer_list<QWidget*> pola)
{
    const bool zaznaczone = BNieKsieguj->isChecked();
    BRejVATAgain->setEnabled(!zaznaczone);
    for (QWidget* w : pola)
        w->setEnabled(zaznaczone);
    return zaznaczone;
}

void TFWizSTZakup::OpiszWartosc(const QString& opis, const QString& krok)
{
    LWartoscOpis->setText(opis);
    if (EtykietaKroku1)
        EtykietaKroku1->setText(krok);
}

void TFWizSTZakup::PokazZakonczenie(int krok, const QString& wykonane, const QString& niewykonane)
{
    OznaczKrok(krok);
    LStop->setText(WszystkieKrokiWykonane()
                       ? QStringLiteral("Gratulacje! Wykonałeś wszystkie przewidziane czynności związane z ")
                             + wykonane
                       : QStringLiteral("Nie wykonałeś wszystkich przewidzianych czynności związanych z ")
                             + niewykonane);
}

std::optional<int> TFWizSTZakup::WybierzRejestr()
{
    const std::optional<int> rejestr = WybierzRejestrZakupowST(this, polaczenie());
    if (!rejestr)
        done(mrCancel);
    return rejestr;
}

QString TFWizSTZakup::DodajZapisRejestru()
{
    return AddRecord(*DataM, kTypZapisuRejestru, nullptr, Komenda, false, false);
}

void TFWizSTZakup::PoprawZapisRejestru(const QString& id)
{
    EditRecord(*DataM, kTypZapisuRejestru, nullptr, Komenda, false, id, false);
}

std::optional<TFWizSTZakup::DokumentZapisu> TFWizSTZakup::CzytajDokumentZapisu(int id) const
{
    auto r = polaczenie().exec(
        QStringLiteral("SELECT WARTOSC_NETTO, DATA_WYSTAWIENIA_FAKTURY, NR_DOKUMENTU FROM RV_ZAPIS WHERE ID = ?"),
        qx::db::Params(QVariantList{id}));
    if (r.eof())
        return std::nullopt;
    return DokumentZapisu{Currency::fromStored(r.value(0)), r.value(1).toDate(), r.value(2).toString()};
}

} // namespace qx::assets_ui
