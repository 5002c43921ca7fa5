// SPDX-License-Identifier: GPL-3.0-or-later
// The printout of the art. 24d operations and the column explanations.
#include "book/art24d_ops/operations_list.h"
#include "book_ui/art24d_ops/operations_frame.h"
#include "core/common/formatter.h"
#include "core/session/session_records.h"
#include "framework/dialogs/markup_builders.h"
#include "framework/dialogs/task_dialog.h"
#include "framework/forms/window_helpers.h"
#include "reports/results/wyniki.h"
#include "framework/tree_grid/tree_grid_helpers.h"
#include <QFontDatabase>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace qx::book_ui {

namespace {

const char* const NaglowkiKolumnWiersz1[] = {"Data", "Operacja", "Numer", "Kwota", "Zapłacono", "Zapłacono",
                                              "Pozostało", "Do zaksięgow.", "Zaksięgow.", "Zaksięgow.",
                                              "W kosztach", "W przych.", "Zaksięgow.", "Pozostało", "Zaległe",
                                              "Zmiana", "Zmiana dochodu", "Uwagi"};
const char* const NaglowkiKolumnWiersz2[] = {"operacji", "", "dokumentu", "operacji", "", "narast.", "do zapłaty",
                                              "w koszty", "w koszty", "w przych.", "po zaks.", "po zaks.",
                                              "narastająco", "do zaksięgow.", "operacje", "dochodu", "narastająco",
                                              ""};

// The explanations, a heading marked by a leading '#'.
const char* const Objasnienia[] = {
    "",
    "#Wyjaśnienie opisów kolumny  \"OPERACJA\"",
    "Księgowanie kosztu                   : zaksięgowana w dokumencie kwota kosztu podlegająca wymogom art. 24d ust. o pdof.",
    "Termin płatności                     : termin, w którym zgodnie z umową nabywca ma obowiązek uregulować całość zobowiązania wynikającego z umowy sprzedaży",
    "Rozliczenie płatności                : data rzeczywistej zapłaty należności za dokument lub zapłaty jej części",
    "Termin art. 24d                      : termin, po przekroczeniu którego podatnik, zg. z art. 24d ust. 1 lub 2 ustawy o pdof. jest zobowiązany do zmniejszenia",
    "                                       kosztów uzyskania przychodów. Termin ten następuje w 30 dni od daty upływu terminu płatności ",
    "                                       a dla transakcji z terminem płatności dłuższym niż 60 dni, z upływem 90 dni od daty zaliczenia kwoty do kosztów ",
    "DW -zm. kosztów                     :  ujemna kwota operacji oznacza obowiązkowe zmniejszenie kwoty zaksięgowanych kosztów w wyniku czego zwiększa się dochód,",
    "                                       co jest konsekwencją zastosowania przepisów zawartych w art. 24d ust. 1 lub ust. 2 ust. o pdof. Dodatnie kwoty ",
    "                                       oznaczają ponowne zwiększenie kosztów uzyskania przychodów po rozliczeniu zobowiązania",
    "DW -zm. przychodów                   : dodatnie kwoty oznaczają obowiązkowe zwiększenie przychodów zg. z art. 24d ust. 5 ust. o pdof.",
    "                                       Przychody podatkowe zwiększane są w przypadku kiedy w miesiącu dokonuje się obowiązkowego zmniejszenia kosztów ",
    "                                       uzyskania przychodów a poniesione koszty są mniejsze niż kwota obowiązkowego zmniejszenia",
    "Termin wyksięgowania                 : data ostatniego dnia miesiąca, w którym wystąpił \"Termin art. 24d\" i powinno nastąpić obowiązkowe zmniejszenie kosztów",
    "",
    "#Objaśnienia do zestawienia operacji",
    "Typ dokumentu                        : nazwa operacji",
    "Numer dokumentu                      : w wierszach operacji, dla których istnieje powiązany dokument, w polu znajduje się wpisany numer dokumentu, ",
    "                                       w dodatkowych wierszach informacyjnych pole pozostaje niewypełnione. ",
    "Data operacji                        : zawiera datę wykonanej lub mającej dopiero nastąpić operacji. Daty te wynikają z zaistniałych zdarzeń, ",
    "                                       jak na przykład data zaksięgowania dokumentu lub wynikają z dokumentów jak na przykład termin płatności, ",
    "                                       a także wynikają z przepisów jak na przykład data wynikająca z art. 24d ust. o pdof",
    "Kwota operacji                       : pole wypełniane jest kwotą operacji, tzn. zawiera kwotę zaksięgowanej operacji, w pozostałych przypadkach ",
    "                                       pole zawiera wartość zero",
    "Pozostało do zapłaty                 : kolumna zawiera stan rozliczenia rozrachunku dla analizowanego dokumentu przedstawione narastająco. Po pełnym ",
    "                                       rozliczeniu rozrachunku wartość w tym polu będzie równa zeru;",
    "Zaległe operacje                     : kwota, którą użytkownik powinien dodatkowo zaksięgować danego dnia, aby całość wyksięgowań była zgodna z przepisami.",
    "                                       Z kolumny tej można odczytać kwoty konieczne do wyksięgowania w poszczególnych miesiącach. Jeśli użytkownik poprawnie ",
    "                                       i na bieżąco prowadzi rozrachunki oraz terminowo usuwa z kosztów uzyskania przychodów kwoty określone w art 24d PDOF, ",
    "                                       w kolumnie tej powinny być tylko zera. Jeśli w kolumnie tej pojawiają się niezerowe kwoty, oznacza to, ",
    "                                       że użytkownik nie dokonał o czasie korekty kosztów z tytułu nieuregulowanych należności za nabyte towary lub usługi.",
    "Zmiana dochodu                       : kolumna przedstawia wpływ analizowanej transakcji zakupu na dochód. Księgowanie kosztów obniża dochód, wobec tego ",
    "                                       w takim przypadku w polu pojawi się kwota ze znakiem minus, natomiast obowiązkowe  zmniejszenie kosztów uzyskania ",
    "                                       przychodów lub ewentualne zwiększenie przychodów powoduje zwiększenie dochodu, tak więc odpowiednie kwoty mają znak plus. ",
    "                                       Odpowiednio - powrotne zwiększanie kosztów uzyskania przychodów po rozliczeniu rozrachunku jako ",
    "                                       zmniejszające dochód spowoduje pojawienie się w tym polu kwoty ze znakiem minus.",
    "Zmiana dochodu narastająco           : Wartości pojawiające się w tym polu są podsumowaniem wartości kolumny \"Zmiana dochodu\" i przedstawiają wpływ ",
    "                                       danej operacji analizowanej transakcji na dochód. Po prawidłowym rozliczeniu transakcji zakupu, w ostatnim wierszu ",
    "                                       kwota \"Pozostało do zapłaty\" winna być równa zeru, a kwota \"Zmiana dochodu narastająco\" powinna być równa wartości ",
    "                                       z pierwszego wiersza, który prezentuje zaksięgowaną memoriałowo wartość kosztu",
    "Uwagi (dla rozliczeń płatności)       : W kolumnie UWAGI dla rozliczeń płatności przedstawiono sposób, w jaki obliczona jest wartość w kolumnie \"kwota ",
    "                                       operacji\": K = WR x (WK : WZ), gdzie K - to kwota w kolumnie \"Kwota operacji\", WR - wartość rozrachunku, ",
    "                                       WK - kwota kosztu w księdze, WZ - wartość zapisu (kwota podlegająca rozliczeniu z kontrahentem)",
};

int suma(const QList<int>& szerokosci)
{
    int w = 0;
    for (int s : szerokosci)
        w += s;
    return w;
}

void linia(QTextEdit* edit, const QString& tekst)
{
    DodajLinieRichEdit(edit, tekst, edit->palette().color(QPalette::WindowText), TStylCzcionki{}, 0, TNumeracja::Brak,
                       Qt::AlignLeft);
}

QString moment(const QDateTime& m)
{
    return FormatujDate(m.date(), u"dd MMMM yyyy") + u' ' + m.time().toString(QStringLiteral("HH:mm:ss"));
}

QString pytanieOObjasnienia()
{
    return UtworzMarkupKomunikatu(
        QStringLiteral("Objaśnienia do opcji wydruku|"
                       "Drukowane zestawienie zawiera wszystkie kolumny widoczne w zestawieniu operacji księgowania, "
                       "rozliczania oraz operacji wynikających z art 24d PDOF dla wybranego dokumentu.\r\n"
                       "Objaśnienia i uwagi do kolumn ułatwiają użytkownikowi przeprowadzającemu operacje związane z "
                       "art 24d PDOF zrozumienie działania mechanizmu programu oraz łatwiejszą ocenę poprawności "
                       "działania programu.\r\n"
                       "Dołączanie objaśnień do wydruku zajmuje około 45 wierszy, co przy ilości operacji związanych z "
                       "księgowaniem i rozliczaniem dokumentu zakupu powyżej 20 może spowodować, że wydruk nie będzie "
                       "mieścił się na stronie.\r\n"
                       "Drukowanie objaśnień nie jest obowiązkowe, w początkowym okresie może jednak stanowić istotną "
                       "pomoc dla użytkownika programu, lub dla klienta biura rachunkowego w przypadku, kiedy życzy on "
                       "sobie uzyskać szczegółowe informacje odnośnie rozliczenia danego dokumentu"),
        4);
}

} // namespace

void TFrWyksiegowania::DopiszObjasnienia(QTextEdit* edit)
{
    UstawRozmiarCzcionki(edit, 7);
    // An empty text takes its first line into its one empty block: the
    // leading empty line is put back in front afterwards.
    const bool pusty = edit->document()->isEmpty();
    for (const char* l : Objasnienia) {
        const QString tekst = QString::fromUtf8(l);
        if (tekst.startsWith(u'#')) {
            TStylCzcionki naglowek;
            naglowek.Pogrubiona = true;
            naglowek.Podkreslona = true;
            DodajLinieRichEdit(edit, tekst.mid(1), Qt::black, naglowek, 0, TNumeracja::Brak, Qt::AlignLeft);
        } else {
            linia(edit, tekst);
        }
    }
    if (pusty) {
        QTextCursor c(edit->document());
        c.movePosition(QTextCursor::Start);
        c.insertBlock();
    }
}

void TFrWyksiegowania::DrukujNaglowek(const QList<int>& szerokosci)
{
    QTextEdit* edit = wydruk_;
    edit->clear();
    const int w = suma(szerokosci);
    linia(edit, QString(w, u'='));
    linia(edit, QStringLiteral("ZESTAWIENIE OPERACJI KSIĘGOWANIA, ROZLICZANIA ORAZ OPERACJI WYNIKAJĄCYCH Z ART. 24D "
                               "USTAWY PDOF DLA DOKUMENTU"));
    linia(edit, QString(w, u'-'));
    linia(edit, QStringLiteral("Firma       :\t") + AktualnaFirma.NazwaPelna);
    linia(edit, CzySrodekTrwaly ? QStringLiteral("Środek trw.:\t") + NazwaSrodka : QStringLiteral("Zapis nr    :\t") + NrDokumentu);
    linia(edit, QStringLiteral("Wydruk sporządzono :\t") + moment(QDateTime::currentDateTime()));
    linia(edit, QStringLiteral("Automatyczna aktualizacja operacji związanych z art 24.PDOF :\t")
                    + (AktualnaFirma.Auto24D != 0 ? QStringLiteral("włączona") : QStringLiteral("wyłączona")));
    linia(edit, QStringLiteral("Operacje związane z art 24.PDOF atkualizowano ostatnio:\t\t") + moment(DataAktualizacji));
    linia(edit, QString(w, u'='));
}

void TFrWyksiegowania::DrukujNaglowkiKolumn(const QList<int>& szerokosci)
{
    QList<KomorkaLinii> w1;
    QList<KomorkaLinii> w2;
    for (int i = 0; i < szerokosci.size(); ++i) {
        w1 << KomorkaLinii{QString::fromUtf8(NaglowkiKolumnWiersz1[i]), -szerokosci[i]};
        w2 << KomorkaLinii{QString::fromUtf8(NaglowkiKolumnWiersz2[i]), -szerokosci[i]};
    }
    DopiszDrzewoDoRichEdit(wydruk_, {std::nullopt, w1});
    DopiszDrzewoDoRichEdit(wydruk_, {std::nullopt, w2});
    linia(wydruk_, QString(suma(szerokosci), u'-'));
}

void TFrWyksiegowania::DrukujStopke(const QList<int>& szerokosci)
{
    linia(wydruk_, QString(suma(szerokosci), u'='));
    if (DrukujObjasnienia)
        DopiszObjasnienia(wydruk_);
}

void TFrWyksiegowania::WypiszZestawienie(QTextEdit* wyniki, bool zObjasnieniami, const QList<int>& szerokosci)
{
    wydruk_ = wyniki;
    DrukujObjasnienia = zObjasnieniami;
    DrukujNaglowek(szerokosci);
    DrukujNaglowkiKolumn(szerokosci);
    for (int i = 0; i < FTV->topLevelItemCount(); ++i) {
        QTreeWidgetItem* w = FTV->topLevelItem(i);
        if (!w || IndeksObrazkaStanu(w) == 1)
            continue;
        StylLiniiDrzewa styl;
        const DaneWezlaWyks* d = Dane(w);
        const int typ = d ? d->Typ : 0;
        styl.Czcionka.Pogrubiona = typ == qx::book::TypTerminu24d || typ == qx::book::TypTerminuPlatnosci;
        styl.LiniePo = typ == qx::book::TypTerminu24d ? 1 : 0;
        QList<KomorkaLinii> komorki;
        for (int k = 0; k < szerokosci.size(); ++k) {
            const bool lewo = k < 3 || k == 17;
            komorki << KomorkaLinii{w->text(k), lewo ? -szerokosci[k] : szerokosci[k]};
        }
        DopiszDrzewoDoRichEdit(wyniki, {styl, komorki});
    }
    DrukujStopke(szerokosci);
    wydruk_ = nullptr;
}

QList<int> TFrWyksiegowania::SzerokosciWydruku()
{
    QFont staly = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    staly.setPointSize(FTV->font().pointSize());
    FTV->setFont(staly);
    FTV->setWordWrap(true);
    QList<int> szerokosci;
    const QFontMetrics miara(staly);
    for (int i = 0; i < FTV->columnCount(); ++i) {
        if (!FTV->isColumnHidden(i))
            FTV->resizeColumnToContents(i);
        szerokosci << PoliczZnakiKolumny(miara, FTV, i);
    }
    return szerokosci;
}

void TFrWyksiegowania::DrukujZestawienie()
{
    DrukujObjasnienia = false;
    TytulWydruku = QStringLiteral("Art24D dla ") + (CzySrodekTrwaly ? QString() : NrDokumentu);
    const bool zObjasnieniami =
        PokazTaskDialogGlowny(32, TD_TAK | TD_NIE,
                              QStringLiteral("Objaśnienia na dole wydruku ułatwiają analizę zestawienia. Zajmują około 45 "
                                             "wierszy wydruku, mogą więc w przypadku dużej ilości operacji (powyżej 20) "
                                             "nie zmieścić się na stronie."),
                              QStringLiteral("Pytanie"), QStringLiteral("Czy wydrukować na dole zestawienia objaśnienia kolumn?"),
                              QStringLiteral("Powiedz mi więcej"), pytanieOObjasnienia())
        == 6;
    const QFont czcionkaDrzewa = FTV->font();
    const QList<int> szerokosci = SzerokosciWydruku();
    TFWyniki& okno = Wyniki();
    WypiszZestawienie(okno.Memo, zObjasnieniami, szerokosci);
    const QFont czcionkaWynikow = okno.Memo->font();
    QFont mala = czcionkaWynikow;
    mala.setPointSize(7);
    okno.Memo->setFont(mala);
    okno.OrientacjaWydruku = 1;
    okno.setWindowTitle(TytulWydruku);
    okno.Panel1->show();
    okno.Pokaz();
    okno.OrientacjaWydruku = 0;
    okno.Memo->setFont(czcionkaWynikow);
    QFont przywrocona = FTV->font();
    przywrocona.setFamily(czcionkaDrzewa.family());
    FTV->setFont(przywrocona);
}

void TFrWyksiegowania::mPokazObjasnieniaClick()
{
    if (TagPokazObjasnien != 0) {
        if (parentWidget())
            parentWidget()->resize(parentWidget()->width(), parentWidget()->height() - mObjasnienia->height());
        mObjasnienia->hide();
        TagPokazObjasnien = 0;
        mPokazObjasnienia->setChecked(false);
        mPokazObjasnienia->setText(QStringLiteral("Pokaż objaśnienia"));
        return;
    }
    mObjasnienia->clear();
    DopiszObjasnienia(mObjasnienia);
    if (parentWidget())
        parentWidget()->resize(parentWidget()->width(), parentWidget()->height() + mObjasnienia->height());
    mObjasnienia->show();
    TagPokazObjasnien = 1;
    mPokazObjasnienia->setChecked(true);
    mPokazObjasnienia->setText(QStringLiteral("Ukryj objaśnienia"));
}

} // namespace qx::book_ui
