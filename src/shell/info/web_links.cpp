// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/info/web_links.h"
#include "core/data/data_module.h"
#include "core/errors/exception.h"
#include "core/settings/system_options.h"
#include <QUrl>

namespace qx {

namespace {

bool zostajeJakJest(char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case '!': case '$': case '\'': case '(': case ')': case '*': case '-': case '.':
    case '@': case '_':
        return true;
    default:
        return false;
    }
}

// "+" back to a blank, then the %XX bytes, as the form's reader decodes.
QString dekoduj(const QByteArray& part)
{
    QByteArray bytes = part;
    bytes.replace('+', ' ');
    return QUrl::fromPercentEncoding(bytes);
}

} // namespace

QString KodujDoAdresu(const QString& text)
{
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    for (const char c : text.toUtf8()) {
        if (zostajeJakJest(c)) {
            out += QLatin1Char(c);
        } else if (c == ' ') {
            out += u'+';
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out += u'%';
            out += QLatin1Char(hex[byte >> 4]);
            out += QLatin1Char(hex[byte & 0x0f]);
        }
    }
    return out;
}

QString AddUrlParam(const QString& address, const QString& key, const QString& value)
{
    if (key.isEmpty())
        return address;
    QString result = address;
    qsizetype question = result.indexOf(u'?');
    if (question < 0) {
        result += u'?';
        question = result.size() - 1;
    }
    if (question != result.size() - 1)
        result += u'&';
    QString encodedValue = KodujDoAdresu(value);
    encodedValue.replace(u'+', QStringLiteral("%20"));
    return result + KodujDoAdresu(key) + u'=' + encodedValue;
}

QString AddStandardUrlParams(const QString& address, const QString& linkCode,
                             const QString& version)
{
    QString result = address;
    if (!linkCode.isEmpty())
        result = AddUrlParam(result, QStringLiteral("opr"), linkCode);
    result = AddUrlParam(result, QStringLiteral("prg"), NumerProgramuWRodzinie);
    if (!version.isEmpty())
        result = AddUrlParam(result, QStringLiteral("nw"), version);
    return result;
}

QString AddCompanyUrlParams(const QString& address, const TAktualnaFirma& firm)
{
    QString result = AddUrlParam(address, QStringLiteral("companyName"), firm.NazwaPelna);
    const std::pair<const char*, const QString*> optional[] = {
        {"vatNumber", &firm.NIP},
        {"city", &firm.Miejscowosc},
        {"street", &firm.AdresUlica},
        {"zipCode", &firm.KodPocztowy},
    };
    for (const auto& [key, value] : optional)
        if (!value->isEmpty())
            result = AddUrlParam(result, QString::fromLatin1(key), *value);
    return result;
}

QString TekstZUstawien(const UstawienieAdresu& setting, TDataM* dm)
{
    if (!dm)
        dm = DataM;
    QString value;
    if (dm && dm->SessionDatabase()) {
        try {
            OpcjeSystemowe option;
            value = PobierzOpcjeSystemowa(*dm, option, QString::fromLatin1(setting.klucz),
                                          QString(), static_cast<int>(TypWartosci::Tekst),
                                          static_cast<int>(ZakresOpcji::Program), 0, 0)
                        .toString()
                        .trimmed();
        } catch (const std::exception&) {
            // An unreadable store must not take the link away: the default.
            value.clear();
        }
    }
    if (value.isEmpty())
        value = QString::fromUtf8(setting.domyslny);
    return value;
}

QString AdresZUstawien(const UstawienieAdresu& setting, TDataM* dm)
{
    QString value = TekstZUstawien(setting, dm);
    while (value.endsWith(u'/'))
        value.chop(1);
    return value;
}

QString AdresOdnosnikaOProgramie(const QString& name, TDataM* dm)
{
    if (name == QLatin1String("MWersje"))
        return AdresZUstawien(AdresProducenta, dm) + QStringLiteral("/ortus/ksiega-podatkowa");
    if (name == QLatin1String("MZasadyAktualizacji"))
        return AdresZUstawien(AdresProducenta, dm) + QStringLiteral("/ORTUS/pl/146");
    if (name == QLatin1String("MPorady"))
        return AdresZUstawien(AdresPoradMenadzera, dm);
    if (name == QLatin1String("LOrtus") || name == QLatin1String("MOrtus"))
        return AdresZUstawien(AdresRodzinyProgramow, dm);
    if (name == QLatin1String("MWarianty"))
        return QUrl::fromLocalFile(TDataM::ProgramDir() + QStringLiteral("/warianty pelto.htm"))
            .toString(QUrl::FullyEncoded);
    static const std::pair<const char*, const char*> offers[] = {
        {"MSerwis", "subscription"}, {"MTematy", "topic_pack"}, {"MZamowienia", "custom_docs"},
        {"MPobrania", "pack_access"}, {"MFormularze", "single_docs"}};
    for (const auto& [label, cont] : offers)
        if (name == QLatin1String(label))
            return AdresZUstawien(AdresSerwisuSignform, dm)
                   + QStringLiteral("/index.php?a=showInfo&cont=") + QLatin1String(cont);
    return {};
}

QString AdresStronyAktualnosci(TDataM* dm)
{
    return AdresZUstawien(AdresProducenta, dm) + QStringLiteral("/aktualnosci");
}

QString AdresStronySMS(TDataM* dm)
{
    return AdresZUstawien(AdresProducenta, dm) + QStringLiteral("/ortus/sms");
}

QString AdresStronyLogowaniaSMS(TDataM* dm)
{
    return AdresZUstawien(AdresKontaSMS, dm) + QStringLiteral("/login");
}

QString AdresStronyRejestracjiSMS(TDataM* dm)
{
    const QString page = AdresZUstawien(AdresRejestracjiSMS, dm) + QStringLiteral("/tarnel/signup");
    return AddCompanyUrlParams(AddStandardUrlParams(page, QStringLiteral("sms")));
}

FormularzPost NavigatePost(const QString& address)
{
    FormularzPost post;
    post.naglowek = NaglowekFormularzaPost;
    const qsizetype question = address.indexOf(u'?');
    if (question < 0) {
        post.adres = address;
    } else {
        post.adres = address.left(question);
        // ASCII after the encoding of AddUrlParam.
        post.tresc = address.mid(question + 1).toUtf8();
    }
    return post;
}

QString StronaWysylajacaFormularz(const FormularzPost& post)
{
    const QUrl target(post.adres, QUrl::StrictMode);
    const QString scheme = target.scheme().toLower();
    if (!target.isValid() || target.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw Exception(QStringLiteral("Nieprawidłowy adres strony: ") + post.adres);

    QString fields;
    for (const QByteArray& pair : post.tresc.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        const QString name = dekoduj(eq < 0 ? pair : pair.left(eq));
        const QString value = eq < 0 ? QString() : dekoduj(pair.mid(eq + 1));
        fields += QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">\n")
                      .arg(name.toHtmlEscaped(), value.toHtmlEscaped());
    }
    return QStringLiteral(
               "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head>\n"
               "<body onload=\"document.forms[0].submit()\">\n"
               "<form method=\"post\" action=\"%2\" "
               "enctype=\"application/x-www-form-urlencoded\" accept-charset=\"UTF-8\">\n"
               "%3<button type=\"submit\">Przejdź do strony</button>\n</form>\n</body></html>\n")
        .arg(post.adres.toHtmlEscaped(), target.toString(QUrl::FullyEncoded).toHtmlEscaped(),
             fields);
}

} // namespace qx
