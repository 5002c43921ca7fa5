// SPDX-License-Identifier: GPL-3.0-or-later
// The art. 24d start month, option notice, reminder popup and its link.
#include "shell/notices/art24d.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/settings/system_options.h"
#include "framework/browser/dispatcher.h"
#include "framework/browser/record_list.h"
#include "framework/browser/record_operations.h"
#include "framework/dialogs/markup_builders.h"
#include "framework/dialogs/task_dialog.h"
#include "framework/parameter_list.h"
#include "platform/db/background_reader.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include <QCoreApplication>
#include <utility>

namespace qx {

namespace {

const QString kOpcja = QStringLiteral("Miesiac24dPDOF");

PasekKomunikatu pasekFirmy(const QString& tekst)
{
    return {QStringLiteral("Uwaga"), 6000, 18, QStringLiteral("Otwórz konfigurację firmy"),
            QStringLiteral("Kliknij,aby otworzyć konfigurację firmy"), tekst};
}

void pokazPasekFirmy(const PasekKomunikatu& pasek)
{
    if (!TrybWstazki())
        return;
    TListaParametrow::Dodaj(QStringLiteral("KeyToPressOnFirma"), QStringLiteral("s"));
    PokazPasekKomunikatu(pasek);
}

// The firm whose art. 24d state is being prepared in the background; its
// due check waits for the preparation.
int przygotowywanaFirma = 0;

// Run as a read that swallows server errors: nothing is reported.
void przygotuj(qx::db::Connection& c, const QString& polecenie, int firma)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        c.exec(polecenie, qx::db::Params(QVariantList{firma}));
    } catch (const qx::db::DbError&) {
    }
}

void poPrzygotowaniu(int firma)
{
    if (przygotowywanaFirma == firma)
        przygotowywanaFirma = 0;
    // The check the context switch left to this moment, while the firm is
    // still the current one.
    if (DataM && firma == AktualnaFirma.Id && AktualnyMiesiac.isValid())
        SprawdzPrzypomnienie24dPDOF(firma, AktualnyMiesiac.addMonths(1).addDays(-1));
}

void wTle(qx::db::BackgroundReader& tlo, const QString& polecenie, int firma)
{
    tlo.post([polecenie, firma](qx::db::Connection* c) {
        if (c)
            przygotuj(*c, polecenie, firma);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [polecenie, firma, zrobione = c != nullptr] {
            if (!zrobione && DataM)
                przygotuj(DataM->EditConnection.Physical(), polecenie, firma);
            poPrzygotowaniu(firma);
        }, Qt::QueuedConnection);
    });
}

// The session's worker, unless a transaction is open: the preparation
// could not see the start month stored inside it.
qx::db::BackgroundReader* tloSesji(TDataM& dm)
{
    if (!QCoreApplication::instance() || dm.EditConnection.Physical().inTransaction())
        return nullptr;
    return dm.EditConnection.Physical().database().backgroundReader();
}

// The preparations left for the context switch's end: firm and command.
QList<std::pair<int, QString>> odlozone;

} // namespace

QDate Brak24dPDOF()
{
    return QDate(2100, 1, 1);
}

QDate MiesiacZTekstu24d(const QString& tekst)
{
    bool ok = false;
    int rok = tekst.mid(0, 4).toInt(&ok);
    if (!ok || rok < 1)
        rok = 2013;
    int miesiac = tekst.mid(4, 2).toInt(&ok);
    // A number outside 1-12 would give no date at all.
    if (!ok || miesiac < 1 || miesiac > 12)
        miesiac = 1;
    return QDate(rok, miesiac, 1);
}

PasekKomunikatu PasekMiesiaca24d(const QDate& start)
{
    return pasekFirmy(
        QStringLiteral("Miesiąc, od którego program automatycznie będzie kontrolował operacje związane z "
                       "art.24d PDOF ustawiony został na <Bold><Run Foreground=\"Red\">") +
        MiesiacRok(start) +
        QStringLiteral("</Run></Bold>. Operacje przed tą datą będą uważane za przeprowadzone prawidłowo.   "
                       "Kliknij przycisk \"Otwórz konfigurację firmy\" <Bold><Run Foreground=\"Red\">(przycisk "
                       "obok)</Run></Bold> a następnie wybierz \"Ewidencje księgowe\\Ustawienia ewidencji\",aby "
                       "otworzyć formatkę parametrów firmy i zmienić to ustawienie w razie potrzeby i "
                       "<Bold><Run Foreground=\"Red\">zapisz koniecznie zmiany</Run></Bold>"));
}

PasekKomunikatu PasekAuto24d()
{
    return pasekFirmy(QStringLiteral(
        "W związku z wprowadzeniem opcji umożliwiającej wyłączenie automatycznego aktualizowania danych "
        "związanych z art. 24d PDOF, począwszy od tej wersji programu opcja ta, celem poprawienia wydajności, "
        "jest wyłączona. Kliknij przycisk \"Otwórz konfigurację firmy\" <Bold><Run Foreground=\"Red\">(przycisk "
        "obok)</Run></Bold> a następnie wybierz \"Ewidencje księgowe\\Ustawienia ewidencji\\Aktualizuj na "
        "bieżąco stan operacji\",aby otworzyć formatkę parametrów firmy i zmienić to ustawienie w razie potrzeby "
        "i <Bold><Run Foreground=\"Red\">zapisz koniecznie zmiany</Run></Bold>"));
}

void UstawMiesiac24dPDOF(TDataM& dm, const QDate& today, bool poKrokach)
{
    const QDate dzis = today.isValid() ? today : QDate::currentDate();
    OpcjeSystemowe opcja;
    const QString tekst =
        PobierzOpcjeSystemowa(dm, opcja, kOpcja, 0, static_cast<int>(TypWartosci::Tekst),
                              static_cast<int>(ZakresOpcji::Firma), AktualnaFirma.Id, 0)
            .toString();
    if (AktualnaFirma.IdRodzaju != 1)
        return;
    if (tekst != QLatin1String("0")) {
        AktualnaFirma.Miesiac24d = MiesiacZTekstu24d(tekst);
        return;
    }
    const QDate start(dzis.year(), dzis.month(), 1);
    AktualnaFirma.Miesiac24d = start;
    ZapiszOpcjeSystemowa(dm, opcja, kOpcja, start.toString(QStringLiteral("yyyyMMdd")),
                         static_cast<int>(TypWartosci::Calkowita), static_cast<int>(ZakresOpcji::Firma),
                         AktualnaFirma.Id, 0);
    pokazPasekFirmy(PasekMiesiaca24d(start));
    // Skipped until the book registers it: its failures are not reported.
    const QString procedura = ProceduraProgramu(QStringLiteral("RV_24D_PREPARE_ForFirma"));
    if (procedura.isEmpty())
        return;
    const QString polecenie = QStringLiteral("exec ") + procedura + QStringLiteral(" ?");
    const int firma = AktualnaFirma.Id;
    // A big book takes a second or more: the session's background worker
    // does it on its own connection, after the start month above is stored,
    // which it reads. Inside the caller's transaction it could not see that
    // month, so it runs here.
    qx::db::BackgroundReader* tlo = tloSesji(dm);
    if (!tlo) {
        przygotuj(dm.EditConnection.Physical(), polecenie, firma);
        return;
    }
    przygotowywanaFirma = firma;
    // Its transaction holds the database's write lock (SQLite) for that
    // second: a write of the window's thread would wait for it.
    if (poKrokach)
        odlozone.append({firma, polecenie});
    else
        wTle(*tlo, polecenie, firma);
}

void RozpocznijPrzygotowanie24d()
{
    const auto teraz = std::exchange(odlozone, {});
    for (const auto& [firma, polecenie] : teraz) {
        qx::db::BackgroundReader* tlo = DataM ? tloSesji(*DataM) : nullptr;
        if (tlo) {
            wTle(*tlo, polecenie, firma);
            continue;
        }
        if (DataM)
            przygotuj(DataM->EditConnection.Physical(), polecenie, firma);
        poPrzygotowaniu(firma);
    }
}

bool Przygotowanie24dTrwa()
{
    return przygotowywanaFirma != 0;
}

void SprawdzAuto24dPDOF(int auto24d)
{
    if (auto24d != -1)
        return;
    AktualnaFirma.Auto24D = 0;
    pokazPasekFirmy(PasekAuto24d());
}

std::optional<Przypomnienie24d> Przypomnienie24dPDOF()
{
    if (AktualnaFirma.Miesiac24d >= Brak24dPDOF() || AktualnaFirma.Auto24D == 0)
        return std::nullopt;
    Przypomnienie24d p;
    p.Tekst = QStringLiteral("Uwaga|Istnieje konieczność uruchomienia na koniec aktualnego miesiąca (") +
              MiesiacRok(AktualnyMiesiac) +
              QStringLiteral(") operacji wynikających z przepisów art 24d ustawy o PDOF.");
    int e = 0;
    if (AktualnaFirma.Miesiac24d > QDate(2013, 1, 1)) {
        p.Tekst += QStringLiteral("<LineBreak/>|Automatyczna kontrola zapisów pod kątem art 24d PDOF prowadzona "
                                  "jest w tej firmie od dnia ") +
                   FormatujDate(AktualnaFirma.Miesiac24d, u"dd.MM.yyyy");
        e = 80;
    }
    p.Szerokosc = 320;
    p.Wysokosc = 130 + e;
    p.Markup = UtworzMarkupKomunikatu(p.Tekst, 5);
    p.Pozycja1 = {10, 15, 310, 90 + e};
    p.TekstLinku = QStringLiteral("Kliknij, aby uruchomić teraz operacje z art 24d PDOF");
    p.Pozycja2 = {10, 95 + e, 310, 120 + e};
    p.IdLinku = NumerPozycjiPrzypomnienia24d;
    return p;
}

void PokazPrzypomnienie24dPDOF()
{
    const auto p = Przypomnienie24dPDOF();
    if (p)
        UslugiPowiadomien.PokazPrzypomnienie.wywolajLubPomin(*p);
}

bool CzySaZapisyDoWyksiegowania(int idFirmy, const QDate& data)
{
    // Without the book's procedure no entry is known to be due.
    const QString procedura = ProceduraProgramu(QStringLiteral("RV_CzySaZapisyDoWyksiegowania"));
    if (procedura.isEmpty())
        return false;
    // Outside a firm there is no month to look at; a firm being prepared
    // is checked when its preparation ends.
    if (idFirmy <= 0 || !data.isValid() || idFirmy == przygotowywanaFirma)
        return false;
    try {
        const qx::db::StatementsMayFail mayFail;
        auto r = DataM->EditConnection.Execute(QStringLiteral("exec ") + procedura + QStringLiteral(" ?, ?, 6"),
                                               qx::db::Params(QVariantList{idFirmy, data}));
        return !r.eof();
    } catch (const qx::db::DbError&) {
        return false;
    }
}

bool SprawdzPrzypomnienie24dPDOF(int idFirmy, const QDate& koniecMiesiaca)
{
    if (!CzySaZapisyDoWyksiegowania(idFirmy, koniecMiesiaca))
        return false;
    if (!Przypomnienie24dPDOF())
        return false;
    PokazPrzypomnienie24dPDOF();
    return true;
}

void XPCItemClick(int idPozycji)
{
    if (idPozycji != NumerPozycjiPrzypomnienia24d)
        return;
    OknoListy* okno = OpenBrowser(8, 0, nullptr, 3);
    if (!okno)
        return;
    if (auto* komenda = dynamic_cast<KomendaWyksiegowania24d*>(okno))
        komenda->mWyksieguj24dPDOFClick();
    else
        PokazKomunikat(KomunikatBrakuFunkcji(8), QStringLiteral("Informacja"), MB_ICONINFORMATION);
}

void mSDialogClick()
{
    TXTaskDialog& dialog = GlownyTaskDialog();
    dialog.Reset();
    PokazTaskDialog(dialog, 16, TD_OK | TD_ANULUJ, QStringLiteral("Uważaj co robisz"), {}, {}, {}, {}, 0);
}

} // namespace qx
