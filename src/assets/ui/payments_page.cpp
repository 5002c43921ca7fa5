// SPDX-License-Identifier: GPL-3.0-or-later
// The card's payments and history pages, and the register's two checks
// before a card opens.
#include "assets/asset_card.h"
#include "assets/asset_operations.h"
#include "assets/asset_procedures.h"
#include "assets/asset_services.h"
#include "assets_ui/asset_card.h"
#include "assets_ui/purchase_frame.h"
#include "book/services/dependencies.h"
#include "dictionaries_ui/counterparty_frame.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "framework/browser/document_history.h"
#include "framework/dialogs/markup_builders.h"
#include "framework/dialogs/task_dialog.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "grid_columns.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qx::assets_ui {

// Builds the card's payments and history pages and fills them on demand, passes the acceptance
// entry between the card and the embedded purchase frame, and provides two free checks that show
// dialogs. The page builder must run first, because the load, show and save methods use the
// widgets it creates. Loading the entry gives the frame its ids before asking it to read. Saving
// works only for an existing record in edit mode and hands the actual write to the frame.
void TFSrodekTrwaly::zbudujPlatnosciIHistorie()
{
    auto* u = new QVBoxLayout(tbPlatnosci);
    FrZapisST = new TFrZapisST(tbPlatnosci);
    u->addWidget(FrZapisST);
    auto* gb = new QGroupBox(QStringLiteral("Dokumenty rozliczające"), tbPlatnosci);
    auto* lg = new QVBoxLayout(gb);
    DBGDokumentyRozliczajace = new TQXDBGrid(gb);
    DBGDokumentyRozliczajace->setObjectName(QStringLiteral("DBGDokumentyRozliczajace"));
    lg->addWidget(DBGDokumentyRozliczajace, 1);
    auto* f = new QFormLayout;
    eDataWyksiegowania = new QLineEdit(gb);
    eDataWyksiegowania->setObjectName(QStringLiteral("eDataWyksiegowania"));
    eDataWyksiegowania->setReadOnly(true);
    EPozostalo = new TQXNumEdit(gb);
    EPozostalo->setObjectName(QStringLiteral("EPozostalo"));
    EPozostalo->Decimals = 2;
    EPozostalo->setReadOnly(true);
    f->addRow(QStringLiteral("Data wyksięgowania (art 24d PDOF)"), eDataWyksiegowania);
    f->addRow(QStringLiteral("Pozostało do rozliczenia"), EPozostalo);
    lg->addLayout(f);
    u->addWidget(gb, 1);

    auto* h = new QVBoxLayout(TabHistoria);
    FrHistoriaDokumentu1 = new TFrHistoriaDokumentu(TabHistoria);
    FrHistoriaDokumentu1->setObjectName(QStringLiteral("FrHistoriaDokumentu1"));
    h->addWidget(FrHistoriaDokumentu1);
}

void TFSrodekTrwaly::tbPlatnosciShow()
{
    // The documents are queried on the first show only. The flag is set after the load, so a query
    // that throws leaves it false and the next show tries again.
    if (platnosciWczytane_)
        return;
    const int zapis = assets::PobierzIdZapisuPrzyjecia(polaczenie(), PobierzIdObiektu());
    eDataWyksiegowania->setText(pokazDokumentyRozliczajace(DBGDokumentyRozliczajace, DokumentyRozliczajace, zapis, Polecenie));
    platnosciWczytane_ = true;
}

// Hands the frame its context, then the ids, then asks it to load. The order matters: WczytajZapis
// reads the mode, the operation id and IdZapisuPierwotnego while it runs.
void TFSrodekTrwaly::WczytajZapisPrzyjecia()
{
    auto& w = assets::WartosciST();
    const int id = PobierzIdObiektu();
    FrZapisST->Inicjuj(id, Polecenie, trybEdycji());
    // Outside edit mode the entry id comes from the shared asset values. For an existing record it
    // is looked up in the database instead, together with the operation whose verified mark the
    // frame will read.
    int zapis = w.IdZapisuZakupuST;
    if (trybEdycji() == 2 && Rekord) {
        zapis = assets::PobierzIdZapisuPrzyjecia(polaczenie(), id);
        FrZapisST->UstawIdOperacji(assets::PobierzIdOperacjiPrzyjecia(polaczenie(), id));
    }
    FrZapisST->IdZapisuPierwotnego = zapis;
    FrZapisST->UstawIdZapisu(zapis);
    FrZapisST->WczytajZapis(zapis);
    // KwotaPozostala is filled by WczytajZapis from the entry's row, so this copy has to come
    // after the load.
    if (trybEdycji() == 2 && Rekord)
        EPozostalo->UstawKwote(FrZapisST->KwotaPozostala);
    // Has to follow the load, which sets the state and visibility of this box itself. Hiding the
    // box also hides its caption, through the frame's event filter.
    if (w.TrybKreatoraPrzyjecia) {
        FrZapisST->cbZweryfikowanoPowiazanie->setChecked(true);
        FrZapisST->cbZweryfikowanoPowiazanie->hide();
    }
}

// Does nothing for a new record or outside edit mode, so callers need not check the mode first.
void TFSrodekTrwaly::ZapiszZakladkePlatnosci()
{
    if (trybEdycji() != 2 || !Rekord)
        return;
    const int id = PobierzIdObiektu();
    qx::db::Connection& c = polaczenie();
    const bool rozliczany = book::SprawdzZaleznoscZapisu(c, 2, assets::PobierzIdZapisuPrzyjecia(c, id)) != 0;
    // Settlement is forced only when the entry has no settlement under way and the term is zero
    // days. A term of 14, or an entry already being settled, gives false. Zapisz copies the flag
    // into its data, so it must be set before that call.
    FrZapisST->WymusRozliczenie = !rozliczany && FrZapisST->ETerminPlatnosci->Kwota() == Currency();
    FrZapisST->Zapisz(id, 1);
}

// Keeps no loaded flag, unlike the payments page: the history is read again on every show.
void TFSrodekTrwaly::TabHistoriaShow()
{
    FrHistoriaDokumentu1->WczytajHistorie(PobierzIdObiektu(), 31, std::nullopt);
}

// Returns true when the caller must stop and false when it may go on. An asset with nothing in
// settlement passes without a dialog.
bool OstrzezORozliczeniuSrodka(int idSrodka, bool usuwanie)
{
    if (!assets::CzySrodekWTrakcieRozliczania(DataM->EditConnection.Physical(), idSrodka))
        return false;
    const QString co = QStringLiteral("Co najmniej jedna operacja spośród operacji przyjęcia lub modernizacji środka "
                                      "trwałego bądź też wydatku powiązanego ze środkiem trwałym jest w trakcie "
                                      "rozliczania. ");
    // Deleting is refused outright: the dialog only informs, and the result is true whatever the
    // user does with it.
    if (usuwanie) {
        PokazTaskDialogGlowny(48, TD_OK,
                              co + QStringLiteral("Z tego powodu nie można usunąć środka trwałego, zanim nie usunie "
                                                  "się rozliczeń związanych z tymi dokumentami."),
                              QStringLiteral("Uwaga !"),
                              QStringLiteral("Ten środek trwały nie może zostać usunięty, gdyż jest w trakcie "
                                             "rozliczania."),
                              QString(), QString());
        return true;
    }
    const int odp = PokazTaskDialogGlowny(
        48, TD_TAK | TD_NIE,
        co + QStringLiteral("\r\nZ tego powodu wszelkie operacje na tym środku trwałym muszą być wykonywane tak, aby "
                            "nie naruszyć powiązań z rejestrem sprzedaży lub z ewidencją rozrachunków gdyż spowoduje "
                            "to, że rozliczenie należności z kontrahentami może nie być poprawne. \r\nCzy chcesz "
                            "kontynuować?"),
        QStringLiteral("Uwaga !"), QStringLiteral("Ten środek jest w trakcie rozliczania."), QString(), QString());
    // Only an explicit yes lets the operation continue; any other result counts as a stop.
    return odp != IDYES;
}

// Returns true when a list was shown and false when the procedure gave no rows, in which case no
// dialog appears. It only informs, so the result carries no decision of the user.
bool PokazNiezweryfikowaneDokumenty(int idSrodka)
{
    auto r = DataM->EditConnection.Physical().exec(QStringLiteral("exec RV_NiezweryfikowaneDokumentyST ?"),
                                                    qx::db::Params(QVariantList{idSrodka}));
    TDaneMarkup dane;
    // These columns pair by position with values 0 to 3 of each row below, so a change in the
    // procedure's column order must be repeated here.
    dane.Pola = {{QStringLiteral("Rodzaj"), TypPolaMarkup::Tekst},
                 {QStringLiteral("Data"), TypPolaMarkup::Data},
                 {QStringLiteral("Nr dokumentu"), TypPolaMarkup::Tekst},
                 {QStringLiteral("Kwota"), TypPolaMarkup::Kwota}};
    for (; !r.eof(); r.next())
        dane.Rekordy.append({r.value(0), r.value(1), r.value(2), r.value(3)});
    if (dane.Rekordy.isEmpty())
        return false;
    const QString wyjasnienie = OpakujWScrollViewer(
        UtworzMarkupKomunikatu(assets::WyjasnienieNiezweryfikowanychDokumentow(), 4), QStringLiteral("600"),
        QStringLiteral("200"));
    const QString tabela = UtworzTabeleMarkupZTytulem(
        dane, QStringLiteral("Lista operacji z niezweryfikowanym przypisaniem do dokumentów zakupu"));
    PokazTaskDialogGlowny(64, TD_OK, wyjasnienie, QStringLiteral("Informacja"),
                          QStringLiteral("Wykryto brak zweryfikowania przypisania operacji przyjęcia, modernizacji lub "
                                         "wydatku na środek trwały do stosownego dokumentu zakupu"),
                          QStringLiteral("Pokaż listę tych operacji"), tabela);
    return true;
}

} // namespace qx::assets_ui
