// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive_ui/hints.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace qx::archive_ui {

QStringList LinieWskazowekArchiwizacji()
{
    static const char* const wskazowki[] = {
        " 1. Podczas uruchamiania archiwizacji, system operacyjny może zapytać o zgodę na uruchomienie archiwizacji. "
        "Nie jest to błąd programu a użytkownik powinien wyrazić zgodę na uruchomienie archiwizacji.",
        " 2. Przed uruchomieniem wysyłania bazy danych do TARNEL ORTUS należy upewnić się, czy zapora Windows (ewtl. "
        "inny program typu firewall) nie blokuje połączeń wychodzących z programu QX-PeLtO i w razie potrzeby "
        "samodzielnie dodać program QX-PeLtO do listy programów, które mogą nawiązywać połączenia z internetem.",
        " 3. W systemach 64 bitowych przed uruchomieniem archiwizacji może pokazać się komunikat systemu o tym, że "
        "system wykrył nieprawidłowe ustawienia parametrów uruchomienia archiwizacji i ustawienia te skorygował. Nie "
        "jest to błąd programu a jedynie specyfika działania programów 32 bitowych w 64 bitowym środowisku.",
        " 4. W przypadku kiedu użytkownik chce dokonywać kompresji archiwum wykonanego na zdalnym serwerze, musi jako "
        "ścieżkę wskazać zasób sieciowy widoczny pod taką samą nazwą zarówno dla tego komputera jak i dla serwera. "
        "Wynika to z ograniczeń funkcjonowania procedury archiwizacji na serwerze MS SQL, który nie obsługuje "
        "lokalizacji sieciowych.",
        " 5. W przypadku, kiedy sporządzone archiwum ma być wysłane do serwisu TARNEL ORTUS (celem naprawy, bądź "
        "zdiagnozowania błędu) konieczne jest zaznaczenie opcji \"Dołącz NIP użytkownika\" oraz wypełnienie pola NIP "
        "numerem identyfikacji podatkowej użytkownika programu (nie firmy, w której występuje błąd, albo udziałowca - "
        "ale użytkownika programu, na którego została wykupiona licencja). Program przy wysyłaniu archiwum sprawdza "
        "strukturę nazwy pliku i nie umożliwia wysłania archiwum o nazwie niezgodnej z tą strukturą. Spełnienie "
        "wymagań co do struktury nazwy archiwum zdecydowanie przyspiesza i ułatwia obsługę bazy danych przez Serwis "
        "TARNEL ORTUS i minimalizuje możliwość ewentualnych pomyłek, w przypadku kiedy większość archiwów baz daych "
        "nadesłanych przez użytkowników noszą np. nazwę \"ORTUS.zip\".",
        " 6. W niektórych systemach operacyjnych (np. Windows VISTA Home Edition) przy wybraniu folderu archiwizacji w "
        "tzw. folderach specjalnych (np. Moje dokumenty) system operacyjny zgłasza błędny komunikat, jakoby brak było "
        "uprawnień do dostępu do takiego folderu.",
        " 7. Przy sporządzaniu archiwów, jeśli użytkownik chce przechowywać więcej niż jedno archiwum, należy koniecznie "
        "włączyć opcję umieszczania daty i czasu w nazwie archiwum lub zmieniać część stałą nazwy archiwum. W "
        "przeciwnym razie program zawsze będzie przechowywał tylko jedną kopię bazy.",
        " 8. Procedury pod przyciskami z pierwszej zakładki formatki archiwizacji bazy nazwanej \"Na skróty\"  "
        "uruchamiane są zawsze w oparciu o parametry zapisane w bazie. Procedury z następnych zakładek biorą pod uwagę "
        "ustawienia widoczne na formatce konfiguracji w momencie ich uruchamiania.",
        " 9. Archiwa sporządzone poza programem QX-PeLtO - w szczególności w przypadku, kiedy były "
        "przenoszone - mogą nie być poprawnie wyświetlane w historii archiwów.",
        "10. Konfiguracji archiwizacji i zarządzania archiwami można dokonać uruchamiając asystenta konfiguracji, lub "
        "samodzielnie zmieniając ustawienia w konfiguracji interfejsu programu."};
    QStringList linie;
    for (const char* w : wskazowki)
        linie << QStringLiteral(" ") << QString::fromUtf8(w);
    linie << QStringLiteral(" ");
    return linie;
}

TWskazowkiArchiwizacjiFr::TWskazowkiArchiwizacjiFr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WskazowkiArchiwizacji"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(QStringLiteral("Wskazówki do konfiguracji i używania archiwizacji"), this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("background: white; text-decoration: underline"));
    reObjasnienia = new QTextEdit(this);
    reObjasnienia->setObjectName(QStringLiteral("reObjasnienia"));
    reObjasnienia->setReadOnly(true);
    reObjasnienia->setLineWrapMode(QTextEdit::WidgetWidth);
    reObjasnienia->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reObjasnienia->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reObjasnienia->setStyleSheet(QStringLiteral("background: white"));
    v->addWidget(Label1);
    v->addWidget(reObjasnienia, 1);
    WypelnijWskazowki();
}

void TWskazowkiArchiwizacjiFr::WypelnijWskazowki()
{
    reObjasnienia->clear();
    reObjasnienia->setPlainText(LinieWskazowekArchiwizacji().join(u'\n'));
}

TfmWskazowkiArchiwizacji::TfmWskazowkiArchiwizacji(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("TfmWskazowkiArchiwizacji"));
    setWindowTitle(QStringLiteral("Wskazówki"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* v = new QVBoxLayout(this);
    Wskazowki = new TWskazowkiArchiwizacjiFr(this);
    v->addWidget(Wskazowki, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    v->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    resize(640, 480);
}

} // namespace qx::archive_ui
