// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets_ui/purchase_steps.h"
#include "assets_ui/purchase_frame.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "dictionaries_ui/counterparty_frame.h"
#include "framework/forms/widgets.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"
#include "reports/wybierz_wydruk.h"
#include "vat/entries/model.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace qx::assets_ui {

namespace {

void uwagaZakupu(const QString& tekst)
{
    PokazKomunikat(tekst, QStringLiteral("Uwaga!"), MB_ICONWARNING | MB_OK);
}

} // namespace

QWidget* DodajStroneKreatora(QTabWidget* karty, int tag)
{
    auto* s = new QWidget;
    UstawTag(s, tag);
    new QVBoxLayout(s);
    karty->addTab(s, QString::number(tag));
    return s;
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
        PokazKomunikat(QStringLiteral("Nie masz zdefiniowanego żadnego rejestru VAT dla środków trałych.Musisz go"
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
        uwagaZakupu(QStringLiteral(
            "Jeśli przyjęcie środka trwałego odbywa się w oparciu o fakturę VAT, należy ją wskazać z kartoteki. Jeśli"
            " faktury tej nie ma jeszcze w rejestrze, należy cofnąć się do zakładki \"Wprowadzanie wartości środka"
            " trwałego \" oraz usunąć zaznaczenie z pola \"Nie księguj przyjęcia środka trwałego do rejestru VAT\""));
        ramka.bbWybierzClick();
        return false;
    }
    if (sposob == 1 && ramka.FrKontrahent->IdKontrahenta() == 0) {
        uwagaZakupu(QStringLiteral("Jeśli przyjęcie środka trwałego ma być rozliczane, należy wskazać kontrahenta z kartoteki"));
        ramka.FrKontrahentBKontrahentClick();
        return false;
    }
    if (ramka.EWartoscNabycia->Kwota() == Currency() && sposob != 2) {
        uwagaZakupu(QStringLiteral("Jeśli przyjęcie środka trwałego ma być rozliczane, wartość nabycia musi być większa od zera"));
        ramka.EWartoscNabycia->setFocus();
        return false;
    }
    return true;
}

} // namespace qx::assets_ui
