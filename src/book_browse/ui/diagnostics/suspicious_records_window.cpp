// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse_ui/diagnostics/suspicious_records_window.h"
#include "book_browse/diagnostics/diagnostics.h"
#include "book_ui/art24d_check/tree_print.h"
#include "core/common/currency.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "framework/dialogs/markup_builders.h"
#include "framework/dialogs/markup_label.h"
#include "reports/results/wyniki.h"
#include "framework/tree_grid/tree_grid_helpers.h"
#include "platform/db/connection.h"
#include "core/ui/application_exception.h"
#include <QBoxLayout>
#include <QSignalBlocker>
#include <QHeaderView>
#include <QKeySequence>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace qx::book_browse_ui {

namespace {

struct KolumnaSprawdzenia {
    const char* Podpis;
    int Szerokosc;
    bool DoPrawej;
};

// The lists' columns by check, the box column last (none for check 5).
const QList<KolumnaSprawdzenia> KolumnyListy[book_browse::LiczbaSprawdzen] = {
    {{"Nazwa firmy", 300, false}, {"Typ dokumentu", 100, false}, {"Nr dokumentu", 80, false},
     {"Data modyfikacji", 120, false}, {"Operacja jest poprawna", 150, false}},
    {{"Nazwa firmy", 300, false}, {"Nr dokumentu", 80, false}, {"Data DW", 120, false},
     {"Stan DW jest poprawny", 150, false}},
    {{"Data zapisu", 90, false}, {"Typ VAT", 75, false}, {"Nr dokumentu", 80, false}, {"Wartość", 75, true},
     {"Wartość netto", 120, true}, {"Pozostało", 75, true}, {"Zapłacono", 75, true},
     {"Nie dotyczy 24 d", 150, false}},
    {{"Data zapisu", 90, false}, {"Nr dokumentu", 80, false}, {"Wartość netto", 120, true},
     {"Nie dotyczy", 75, false}},
    {{"Nr dokumentu", 100, false}, {"Kontrahent", 250, false}, {"Data zapisu", 90, false}, {"Rejestr", 150, false},
     {"Wartość netto", 110, true}},
};

const char* const PodpisyStron[book_browse::LiczbaSprawdzen] = {
    "Prawdopodobnie błędne operacje usunięcia dokumentów z bazy", "Dowody wewnętrzne, nie zawierające pozycji ",
    "Prawdopodobnie błędne rozrachunki", "", ""};

// The printed columns: heading, list column, heading and values right.
struct KolumnaDruku {
    const char* Naglowek;
    int Kolumna;
    bool NaglowekDoPrawej;
    bool WartosciDoPrawej;
};
const QList<KolumnaDruku> KolumnyDruku[book_browse::LiczbaSprawdzen] = {
    {{"Nazwa firmy", 0, false, false}, {"Typ dokumentu", 1, false, false}, {"Numer", 2, false, false},
     {"Data usunięcia", 3, false, false}},
    {{"Nazwa firmy", 0, false, false}, {"Nr DW", 1, false, false}, {"Data DW", 2, false, false}},
    {{"Data zapisu", 0, false, false}, {"Typ", 1, false, false}, {"Nr dokumentu", 2, false, false},
     {"Wartość", 3, true, true}, {"Wartość netto", 4, true, true}, {"Pozostało", 5, true, true},
     {"Zapłacono", 6, true, true}},
    {{"Data zapisu", 0, false, false}, {"Nr dokumentu", 1, false, false}, {"Wartość netto", 2, true, true}},
    {{"Nr dokumentu", 0, false, false}, {"Kontrahent", 1, false, false}, {"Data zapisu", 2, false, true},
     {"Rejestr", 3, false, true}, {"Wartość netto", 4, true, true}},
};

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

QString kwotaPola(const TField& f)
{
    return FormatujKwote(Currency::fromStored(f.Value()));
}

QString dataPola(const TField& f, QStringView wzor)
{
    return FormatujDate(f.AsDate(), wzor);
}

// The highlight of searched rows, removed before printing.
QString bezWyroznienia(QString t)
{
    t.remove(QStringLiteral("<color=clRed><u>"));
    t.remove(QStringLiteral("</u></color>"));
    return t;
}

} // namespace

TFPodejrzaneUsuniecia::TFPodejrzaneUsuniecia(QWidget* owner) : TFFormatka(owner)
{
    setObjectName(QStringLiteral("FPodejrzaneUsuniecia"));
    setWindowTitle(QStringLiteral("Lista zapisów, których wartości prawdopodobnie uległy niepożądanej zmianie"));
    Rozciagliwa = true;
    resize(811, 453);
    Belka->hide();
    BAnuluj->setText(QStringLiteral("Zamknij"));
    if (DataM)
        dsSumowanie.Connection = &DataM->BrowseConnection;

    auto* dol = qobject_cast<QBoxLayout*>(Panel1->layout());
    btDrukuj = new TQXButton(QStringLiteral("Drukuj"), Panel1);
    btDrukuj->setObjectName(QStringLiteral("btDrukuj"));
    btDrukuj->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    auto* lbDrukuj = new TQXShortcutLabel(QStringLiteral("Ctrl+D"), 0, btDrukuj, Panel1);
    if (dol) {
        const int miejsce = dol->indexOf(QXLZapisz);
        dol->insertWidget(miejsce < 0 ? 0 : miejsce, btDrukuj);
        dol->insertWidget(miejsce < 0 ? 0 : miejsce, lbDrukuj);
    }
    connect(btDrukuj, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { btDrukujClick(); }); });

    auto* uklad = new QVBoxLayout(Klient);
    uklad->setContentsMargins(0, 0, 0, 0);
    pcTabs = new QTabWidget(Klient);
    pcTabs->setObjectName(QStringLiteral("pcTabs"));
    pcTabs->tabBar()->hide();
    uklad->addWidget(pcTabs);
    for (int n = 1; n <= book_browse::LiczbaSprawdzen; ++n) {
        auto* strona = new QWidget(pcTabs);
        auto* s = new QVBoxLayout(strona);
        s->setContentsMargins(0, 0, 0, 0);
        auto* lista = new TFlyTreeView(strona);
        lista->setObjectName(QStringLiteral("ftLista%1").arg(n));
        lista->setRootIsDecorated(false);
        lista->setUniformRowHeights(true);
        lista->setStyleSheet(QStringLiteral("QTreeView::item { height: 20px; }"));
        lista->header()->setSectionsMovable(true);
        const QList<KolumnaSprawdzenia>& kolumny = KolumnyListy[n - 1];
        lista->setColumnCount(int(kolumny.size()));
        QStringList podpisy;
        for (const KolumnaSprawdzenia& k : kolumny)
            podpisy << QString::fromUtf8(k.Podpis);
        lista->setHeaderLabels(podpisy);
        for (int k = 0; k < kolumny.size(); ++k) {
            lista->setColumnWidth(k, kolumny[k].Szerokosc);
            if (kolumny[k].DoPrawej)
                lista->headerItem()->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
        }
        if (n == 1)
            lista->header()->setMinimumSectionSize(20);
        const int pole = KolumnaPola(n);
        connect(lista, &QTreeWidget::itemChanged, this, [pole](QTreeWidgetItem* w, int kolumna) {
            if (pole >= 0 && kolumna == pole)
                w->setText(pole, w->checkState(pole) == Qt::Checked ? kTrue : kFalse);
        });
        s->addWidget(lista);
        if (n == 4) {
            xlInformacja = new TMarkupLabel(strona);
            xlInformacja->setObjectName(QStringLiteral("xlInformacja"));
            xlInformacja->setFixedHeight(71);
            s->addWidget(xlInformacja);
        }
        pcTabs->addTab(strona, QString::fromUtf8(PodpisyStron[n - 1]));
        listy_ << lista;
    }
}

int TFPodejrzaneUsuniecia::KolumnaPola(int numer)
{
    return numer >= 1 && numer <= 4 ? int(KolumnyListy[numer - 1].size()) - 1 : -1;
}

bool TFPodejrzaneUsuniecia::Zaznaczony(const QTreeWidgetItem* wiersz, int numer) const
{
    const int pole = KolumnaPola(numer);
    return pole >= 0 && wiersz->checkState(pole) == Qt::Checked;
}

int TFPodejrzaneUsuniecia::Sprawdz(int idFirmy, int numer)
{
    switch (numer) {
    case 1: return SprawdzSeryjneUsuniecia();
    case 2: return SprawdzDowodyBezPozycji();
    case 3: return SprawdzRozrachunkiWNT(idFirmy);
    case 4: return SprawdzZmienioneImportem(idFirmy);
    case 5: return SprawdzSTC212WRejestrzeSprzedazy(idFirmy);
    default: return 0;
    }
}

int TFPodejrzaneUsuniecia::SprawdzSeryjneUsuniecia() { return wypelnij(1, book_browse::WywolanieSprawdzenia(1, 0)); }
int TFPodejrzaneUsuniecia::SprawdzDowodyBezPozycji() { return wypelnij(2, book_browse::WywolanieSprawdzenia(2, 0)); }
int TFPodejrzaneUsuniecia::SprawdzRozrachunkiWNT(int idFirmy)
{
    return wypelnij(3, book_browse::WywolanieSprawdzenia(3, idFirmy));
}
int TFPodejrzaneUsuniecia::SprawdzZmienioneImportem(int idFirmy)
{
    return wypelnij(4, book_browse::WywolanieSprawdzenia(4, idFirmy));
}
int TFPodejrzaneUsuniecia::SprawdzSTC212WRejestrzeSprzedazy(int idFirmy)
{
    return wypelnij(5, book_browse::WywolanieSprawdzenia(5, idFirmy));
}

int TFPodejrzaneUsuniecia::wypelnij(int numer, const QString& wywolanie)
{
    TWaitCursor klepsydra;
    NumerSprawdzenia = qint8(numer);
    dsSumowanie.Close();
    dsSumowanie.CommandText = wywolanie;
    dsSumowanie.Open();
    TFlyTreeView* lista = Lista(numer);
    const QSignalBlocker blokada(lista);
    lista->clear();
    int wiersze = 0;
    for (; !dsSumowanie.Eof(); dsSumowanie.Next(), ++wiersze) {
        const auto pole = [this](const char* nazwa) { return dsSumowanie.FieldByName(QString::fromLatin1(nazwa)); };
        QStringList t;
        switch (numer) {
        case 1:
            t << pole("NazwaWlasciciela").AsString() << pole("Dotyczy").AsString() << pole("NrDokumentu").AsString()
              << pole("DataCzasModyfikacji").AsString();
            break;
        case 2: t << pole("Nazwa_Pelna").AsString() << pole("Numer").AsString() << pole("Data").AsString(); break;
        case 3:
            t << dataPola(pole("Data_Zapisu"), u"yyyy.MM.dd") << pole("TYP_VAT_TXT").AsString()
              << pole("NR_DOKUMENTU").AsString() << kwotaPola(pole("WARTOSC")) << kwotaPola(pole("WARTOSC_NETTO"))
              << kwotaPola(pole("POZOSTALO")) << kwotaPola(pole("ZAPLACONO"));
            break;
        case 4:
            t << dataPola(pole("Data_Zapisu"), u"yyyy.MM.dd") << pole("NR_DOKUMENTU").AsString()
              << kwotaPola(pole("WARTOSC_NETTO"));
            break;
        default:
            t << pole("Nr_Dokumentu").AsString() << pole("Kontrahent_Nazwa").AsString()
              << dataPola(pole("DATA_ZAPISU"), u"yyyy-MM-dd") << pole("Nazwa").AsString() << kwotaPola(pole("WARTOSC_NETTO"));
            break;
        }
        auto* w = new QTreeWidgetItem(lista, t);
        w->setData(0, Qt::UserRole, pole("ID").AsInteger());
        const QList<KolumnaSprawdzenia>& kolumny = KolumnyListy[numer - 1];
        for (int k = 0; k < t.size(); ++k)
            if (kolumny[k].DoPrawej)
                w->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
        if (const int p = KolumnaPola(numer); p >= 0) {
            w->setFlags(w->flags() | Qt::ItemIsUserCheckable);
            w->setCheckState(p, Qt::Unchecked);
            w->setText(p, kFalse);
        }
    }
    if (numer == 4)
        xlInformacja->UstawMarkup(UtworzMarkupKomunikatu(
            QStringLiteral(" Uwaga <LineBreak/> Aby zweryfikowane przez użytkownika zapisy nie były więcej "
                           "wyświetlane na powyższej liście,<LineBreak/> należy zaznaczyć pole opcji w kolumnie "
                           "\"Nie dotyczy\" a następnie zamknąć to okno używając klawisza F10"),
            7));
    pcTabs->setCurrentIndex(numer - 1);
    return wiersze;
}

void TFPodejrzaneUsuniecia::BOKClick()
{
    if (NumerSprawdzenia == 4)
        ZapiszPotwierdzenia();
}

void TFPodejrzaneUsuniecia::ZapiszPotwierdzenia()
{
    TWaitCursor klepsydra;
    QList<qint64> id;
    TFlyTreeView* lista = Lista(4);
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (Zaznaczony(lista->topLevelItem(i), 4))
            id << lista->topLevelItem(i)->data(0, Qt::UserRole).toLongLong();
    book_browse::ZapiszPotwierdzenia(DataM->EditConnection.Physical(), id);
}

void TFPodejrzaneUsuniecia::btDrukujClick()
{
    const int numer = pcTabs->currentIndex() + 1;
    TFlyTreeView* lista = Lista(numer);
    if (!lista)
        return;
    const QFont dawna = lista->font();
    QFont staly(QStringLiteral("Courier New"));
    staly.setStyleHint(QFont::Monospace);
    staly.setFixedPitch(true);
    staly.setPointSize(dawna.pointSize() > 0 ? dawna.pointSize() : 9);
    lista->setFont(staly);
    lista->header()->setFont(staly);
    lista->setWordWrap(true);
    book_ui::DopasujKolumnyDoTresci(lista);
    const QFontMetrics miara(staly);
    QList<int> znaki;
    SzerokoscWydruku = 0;
    for (int k = 0; k < lista->columnCount(); ++k) {
        znaki << PoliczZnakiKolumny(miara, lista, k);
        SzerokoscWydruku += znaki.last();
    }
    QList<book_browse::KolumnaWydrukuKontroli> kolumny;
    for (const KolumnaDruku& k : KolumnyDruku[numer - 1])
        kolumny.append({QString::fromUtf8(k.Naglowek), znaki.value(k.Kolumna), k.NaglowekDoPrawej, k.WartosciDoPrawej});
    QList<QStringList> wiersze;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* w = lista->topLevelItem(i);
        if ((numer == 1 || numer == 2)) {
            if (Zaznaczony(w, numer))
                continue;
            w->setText(0, bezWyroznienia(w->text(0)));
        }
        QStringList t;
        for (const KolumnaDruku& k : KolumnyDruku[numer - 1])
            t << w->text(k.Kolumna);
        wiersze << t;
    }
    // Checks 1 and 2 name no firm: a null name leaves the line out.
    const QString firma = numer >= 3 ? QStringLiteral("") + AktualnaFirma.NazwaPelna : QString();
    TFWyniki& wyniki = Wyniki();
    wyniki.Memo->clear();
    for (const QString& l : book_browse::LinieWydrukuKontroli(book_browse::TytulWydrukuKontroli(numer), firma,
                                                             QDate::currentDate(), kolumny, SzerokoscWydruku, wiersze))
        book_ui::DopiszLinieWynikow(l);
    QFont czcionka = wyniki.Memo->font();
    czcionka.setPointSize(staly.pointSize());
    wyniki.Memo->setFont(czcionka);
    wyniki.OrientacjaWydruku = 0;
    wyniki.Panel1->show();
    wyniki.Pokaz();
    QFont powrot = lista->font();
    powrot.setFamily(dawna.family());
    lista->setFont(powrot);
}

void DiagnostykaZapisow()
{
    auto* okno = new TFPodejrzaneUsuniecia(nullptr);
    okno->setAttribute(Qt::WA_DeleteOnClose);
    int znalezione = 0;
    try {
        znalezione = okno->Sprawdz(AktualnaFirma.Id, 5);
    } catch (...) {
        delete okno;
        throw;
    }
    if (znalezione != 0) {
        okno->exec();
        return;
    }
    PokazKomunikat(QStringLiteral("Nie wykryto podejrzanych zapisów w bazie danych"), QStringLiteral("Informacja"),
                   MB_ICONINFORMATION | MB_OK);
    delete okno;
}

} // namespace qx::book_browse_ui
