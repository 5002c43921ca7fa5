// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/db/sqltext.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <list>
#include <vector>

namespace qx::db::sql {
namespace {

// Letters of any alphabet count, so a name with Polish letters is one word. A dot, "$" and quotes
// end a word.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Index just past the literal, quoted identifier, comment or dollar quote
// that begins at i; i itself when none begins there.
qsizetype skipQuoted(const QString& s, qsizetype i)
{
    // Needs i < s.size(). A result greater than i means something was skipped; callers rely on
    // this to move on, and on an unclosed quote or comment reaching exactly the end of the text.
    const qsizetype n = s.size();
    const QChar c = s[i];
    if (c == u'\'') {
        // E'...' reads a backslash as an escape. The E must stand alone: in "type'x'" the e ends a
        // longer word and is no prefix.
        const bool backslashEscapes = i > 0 && (s[i - 1] == u'E' || s[i - 1] == u'e')
                                      && (i < 2 || !isWordChar(s[i - 2]));
        qsizetype j = i + 1;
        while (j < n) {
            if (backslashEscapes && s[j] == u'\\') {
                // May step past the end when the backslash is the last character; the loop then
                // stops and n is returned, not j.
                j += 2;
                continue;
            }
            if (s[j] == u'\'') {
                // A doubled apostrophe is part of the literal: for 'it''s' at 0 the pair at 3 and
                // 4 is stepped over and the result is 7.
                if (j + 1 < n && s[j + 1] == u'\'') {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    }
    if (c == u'"') {
        qsizetype j = i + 1;
        while (j < n) {
            if (s[j] == u'"') {
                if (j + 1 < n && s[j + 1] == u'"') {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    }
    if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
        const qsizetype j = s.indexOf(u'\n', i);
        // The line break belongs to the comment; a comment on the last line reaches to the end of
        // the text.
        return j < 0 ? n : j + 1;
    }
    if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
        int depth = 1;
        qsizetype j = i + 2;
        while (j < n && depth > 0) {
            if (s[j] == u'/' && j + 1 < n && s[j + 1] == u'*') {
                ++depth;
                j += 2;
            } else if (s[j] == u'*' && j + 1 < n && s[j + 1] == u'/') {
                --depth;
                j += 2;
            } else {
                ++j;
            }
        }
        return j;
    }
    // A "$" inside a name, as in a$b, opens nothing, and "$1" is a numbered parameter.
    if (c == u'$' && (i == 0 || !isWordChar(s[i - 1])) && !(i + 1 < n && s[i + 1].isDigit())) {
        qsizetype j = i + 1;
        while (j < n && isWordChar(s[j]))
            ++j;
        if (j < n && s[j] == u'$') {
            // The tag includes both dollar signs, so text opened by $fn$ is closed by the next
            // $fn$ only, and a $$ inside it is content.
            const QString tag = s.mid(i, j - i + 1);
            const qsizetype k = s.indexOf(tag, j + 1);
            return k < 0 ? n : k + tag.size();
        }
    }
    return i;
}

bool isComment(const QString& s, qsizetype i)
{
    // Tells comments from the quoted forms, as skipQuoted steps over both alike.
    return (s[i] == u'-' && i + 1 < s.size() && s[i + 1] == u'-')
           || (s[i] == u'/' && i + 1 < s.size() && s[i + 1] == u'*');
}

// True when s[from, to) holds nothing but blanks and comments.
bool isBlank(const QString& s, qsizetype from, qsizetype to)
{
    qsizetype i = from;
    while (i < to) {
        if (s[i].isSpace()) {
            ++i;
        } else if (isComment(s, i)) {
            // Can land beyond `to`, which simply ends the loop.
            i = skipQuoted(s, i);
        } else {
            return false;
        }
    }
    return true;
}

// Index of the semicolon that ends the statement beginning at `from`, or
// the length of the text. Inside CREATE TRIGGER the semicolons between
// BEGIN and END belong to the trigger body.
qsizetype statementEnd(const QString& s, qsizetype from)
{
    const qsizetype n = s.size();
    int words = 0;
    bool trigger = false;
    int blockDepth = 0;
    qsizetype i = from;
    while (i < n) {
        const QChar c = s[i];
        const qsizetype past = skipQuoted(s, i);
        // Whole quoted parts and comments are passed here, so a semicolon inside them ends nothing
        // and their words are not counted below.
        if (past != i) {
            i = past;
            continue;
        }
        if (c == u';' && blockDepth == 0)
            return i;
        if (isWordChar(c) && (i == 0 || !isWordChar(s[i - 1]))) {
            qsizetype j = i;
            while (j < n && isWordChar(s[j]))
                ++j;
            const QString word = s.mid(i, j - i).toUpper();
            ++words;
            // Within three words lie CREATE TRIGGER and CREATE TEMP TRIGGER; further on, TRIGGER
            // is taken as an ordinary word, and BEGIN and END then have no effect on the split.
            if (words <= 3 && word == QLatin1String("TRIGGER"))
                trigger = true;
            if (trigger) {
                // CASE is counted because it closes with END too. In "BEGIN UPDATE b SET c = CASE
                // WHEN d THEN 1 END; END;" the depth goes 1, 2, 1, so the first semicolon stays in
                // the body, and 0 before the last one, which ends the statement.
                if (word == QLatin1String("BEGIN") || word == QLatin1String("CASE"))
                    ++blockDepth;
                else if (word == QLatin1String("END") && blockDepth > 0)
                    --blockDepth;
            }
            // Jumps over the whole word, so that the tail of a name is not taken for a word of its
            // own.
            i = j;
            continue;
        }
        ++i;
    }
    return n;
}

// Never returns, which lets the parser's methods end with a call to it instead of a value.
[[noreturn]] void syntaxError(const QString& procedure, const QString& detail)
{
    throw DbError(ErrorKind::Syntax,
                  QStringLiteral("Błąd składni w wywołaniu procedury %1: %2").arg(procedure, detail));
}

} // namespace

QStringList splitStatements(const QString& script)
{
    QStringList out;
    qsizetype from = 0;
    const qsizetype n = script.size();
    while (from < n) {
        const qsizetype end = statementEnd(script, from);
        // Drops empty pieces, as between ";;" or after the last semicolon. A comment before a
        // statement stays with it.
        if (!isBlank(script, from, end))
            out << script.mid(from, end - from).trimmed();
        // Steps over the semicolon. When none was found, end is n, so from becomes n + 1 and the
        // loop ends.
        from = end + 1;
    }
    return out;
}

QString singleStatement(const QString& text)
{
    if (!text.contains(u';'))
        return text;   // nothing can end it early: no walk over the text
    const qsizetype end = statementEnd(text, 0);
    // The semicolons were all inside quotes, comments or a trigger body.
    if (end >= text.size())
        return text;
    // Blanks and comments may follow the semicolon: "SELECT 1; -- x" gives "SELECT 1". Anything
    // else is refused before a part of the text is handed out.
    if (!isBlank(text, end + 1, text.size()))
        throw DbError(ErrorKind::Syntax,
                      QStringLiteral("Tekst polecenia zawiera więcej niż jedną instrukcję SQL. "
                                     "Jedno wywołanie wykonuje tylko jedną instrukcję; "
                                     "nic nie zostało wykonane."));
    return text.left(end);
}

namespace {

// A word of a statement outside comments, lower-cased: a keyword or name, the
// contents of a quoted name, or the contents of a literal ('...', $$...$$);
// any other character on its own.
struct Token {
    QString text;
    // False for a name in double quotes, which therefore compares like the bare name.
    bool literal = false;
    bool plainLiteral = false;   // '...' or $$...$$, without E or U& before it
};

std::vector<Token> tokens(const QString& s)
{
    std::vector<Token> out;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        const qsizetype past = skipQuoted(s, i);
        if (past != i) {
            if (!isComment(s, i)) {
                // Length of the opening delimiter, and so of the closing one: 1 for a quote, 4 for
                // $fn$. In $fn$ab$fn$ that leaves 10 - 2 * 4 = 2 characters of content.
                qsizetype open = 1;
                if (c == u'$')
                    open = s.indexOf(u'$', i + 1) - i + 1;
                // Held at 0, as an unclosed quote at the very end has no room for two delimiters.
                const qsizetype length = std::max<qsizetype>(0, past - i - 2 * open);
                Token t{s.mid(i + open, length).trimmed().toLower(), c != u'"', false};
                // The prefix has already been stored as a token: E'...' comes after "e", U&'...'
                // after "u" and "&". The content of such a literal can hold escapes, so its text
                // here need not be the value the database sees.
                const bool prefixed = !out.empty() && (out.back().text == u"e" || out.back().text == u"&");
                t.plainLiteral = t.literal && !prefixed;
                out.push_back(std::move(t));
            }
            i = past;
            continue;
        }
        if (isWordChar(c)) {
            qsizetype j = i;
            while (j < n && isWordChar(s[j]))
                ++j;
            out.push_back({s.mid(i, j - i).toLower()});
            i = j;
            continue;
        }
        // Punctuation is kept, since refuseStringSettingChange looks for the "(" and "," of a
        // call.
        out.push_back({QString(c)});
        ++i;
    }
    return out;
}

} // namespace

namespace {

// Walks the placeholders outside literals, quoted identifiers and comments
// in order: onNamed(name, from, to) for ":name", onPositional(at) for "?";
// "::" casts are passed over.
template <class Named, class Positional>
void scanPlaceholders(const QString& s, Named onNamed, Positional onPositional)
{
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        // Comes first, so a ":x" or "?" inside a literal or comment is never reported.
        const qsizetype past = skipQuoted(s, i);
        if (past != i) {
            i = past;
            continue;
        }
        // A letter or underscore must follow the colon, so the 12:30 of a time or a slice such as
        // [1:2] is no placeholder.
        if (s[i] == u':' && (i == 0 || s[i - 1] != u':') && i + 1 < n
            && (s[i + 1].isLetter() || s[i + 1] == u'_')) {
            qsizetype j = i + 1;
            while (j < n && isWordChar(s[j]))
                ++j;
            onNamed(s.mid(i + 1, j - i - 1), i, j);
            i = j;
            continue;
        }
        // Both colons are taken at once; in "a::int" the second would otherwise stand directly
        // before "int" and look like the start of a name.
        if (s[i] == u':' && i + 1 < n && s[i + 1] == u':') {
            i += 2;
            continue;
        }
        if (s[i] == u'?')
            onPositional(i);
        ++i;
    }
}

} // namespace

namespace {

// The placeholders of a text, found once for the texts run last: lists run
// the same few long statements again and again, and each run walked them.
struct Shape {
    QStringList names;   // distinct, in order of first appearance
    int positional = 0;
    QString numbered;    // "$n" in place of each placeholder
    // Per number, the name of its value, or empty and the positional index.
    std::vector<std::pair<QString, int>> values;
    // Only a quick test for the words, true also when they stand in a literal or comment;
    // refuseStringSettingChange then looks closer.
    bool mentionsStringSetting = false;
};

// Worked example: "a = :x AND b = ? OR c = :x" becomes "a = $1 AND b = $2 OR c = $1", with names
// {x}, positional 1 and values {(x, -1), (empty, 0)}. The value for $n is at n - 1.
Shape shapeFrom(const QString& s)
{
    static const QLatin1StringView setting("standard_conforming_strings");
    static const QLatin1StringView setConfig("set_config");
    static const QLatin1StringView settings("pg_settings");
    Shape shape;
    shape.numbered.reserve(s.size() + 16);
    QHash<QString, int> numbers;   // a named value keeps its first number
    // End of the source text already carried over. Each callback appends the stretch before its
    // placeholder, then the number, and moves this past the placeholder.
    qsizetype copied = 0;
    scanPlaceholders(
        s,
        [&](const QString& name, qsizetype from, qsizetype to) {
            shape.numbered += QStringView(s).mid(copied, from - copied);
            // 0 means the name is new, as numbers begin at 1.
            int n = numbers.value(name);
            if (n == 0) {
                shape.names << name;
                shape.values.emplace_back(name, -1);
                n = int(shape.values.size());
                numbers.insert(name, n);
            }
            shape.numbered += u'$' + QString::number(n);
            copied = to;
        },
        [&](qsizetype at) {
            shape.numbered += QStringView(s).mid(copied, at - copied);
            // Each "?" gets a number of its own, while its index counts only the "?" before it;
            // the two differ once named values are mixed in.
            shape.values.emplace_back(QString(), shape.positional++);
            shape.numbered += u'$' + QString::number(shape.values.size());
            copied = at + 1;
        });
    // The text after the last placeholder, or the whole text when there is none.
    shape.numbered += QStringView(s).mid(copied);
    shape.mentionsStringSetting = s.contains(setting, Qt::CaseInsensitive) ||
                                  s.contains(setConfig, Qt::CaseInsensitive) ||
                                  s.contains(settings, Qt::CaseInsensitive);
    return shape;
}

// Per thread, as background readers run statements of their own.
const Shape& shapeOf(const QString& s)
{
    // A list, because its entries stay where they are when others are moved or added. The
    // reference returned is good until 16 other texts have pushed the entry out, so callers use it
    // at once or copy from it.
    thread_local std::list<std::pair<QString, Shape>> recent;   // most recent first
    for (auto it = recent.begin(); it != recent.end(); ++it) {
        if (it->first == s) {
            // splice relinks the entry without copying the text or the shape.
            if (it != recent.begin())
                recent.splice(recent.begin(), recent, it);
            return recent.front().second;
        }
    }
    recent.emplace_front(s, shapeFrom(s));
    // Removes the entry unused for longest; the one just added is at the front and stays.
    if (recent.size() > 16)
        recent.pop_back();
    return recent.front().second;
}

} // namespace

QStringList namedPlaceholders(const QString& s)
{
    return shapeOf(s).names;
}

int positionalPlaceholderCount(const QString& s)
{
    return shapeOf(s).positional;
}

// skipQuoted takes a backslash in a plain '...' as an ordinary character. PostgreSQL does so only
// while standard_conforming_strings is on; with it off, a literal could end elsewhere than this
// file reckons, and placeholders and semicolons would be found in the wrong places.
void refuseStringSettingChange(const QString& statement)
{
    static const QLatin1StringView setting("standard_conforming_strings");
    static const QLatin1StringView setConfig("set_config");
    static const QLatin1StringView settings("pg_settings");
    if (!shapeOf(statement).mentionsStringSetting)
        return;   // nearly every statement: no walk over the text
    const std::vector<Token> t = tokens(statement);
    // Looks at every token, literals included, so the setting is found whether it is written bare,
    // in double quotes or as text.
    auto has = [&](QLatin1StringView word) {
        return std::any_of(t.begin(), t.end(), [&](const Token& k) { return k.text == word; });
    };
    // The name alone is allowed, so SHOW standard_conforming_strings passes; together with set,
    // reset or set_config it is refused.
    bool refused = has(setting)
                   && (has(QLatin1StringView("set")) || has(QLatin1StringView("reset")) || has(setConfig));
    // In PostgreSQL an UPDATE of pg_settings changes settings as SET does. Reading the view stays
    // possible.
    refused = refused || (has(settings) && (has(QLatin1StringView("update")) || has(QLatin1StringView("set"))));
    // set_config(name, ...): the name must be written out, and another one.
    for (size_t k = 0; k < t.size() && !refused; ++k) {
        // As a literal, set_config is only text and not a call.
        if (t[k].literal || t[k].text != setConfig)
            continue;
        // set_config('search_path', ...) passes. With set_config(:n, ...) the token after "(" is
        // ":", so the name cannot be read here and the call is refused, as it is for an E'...'
        // name.
        const bool named = k + 3 < t.size() && t[k + 1].text == u"(" && t[k + 2].plainLiteral
                           && t[k + 3].text == u",";
        refused = !named || t[k + 2].text == setting;
    }
    if (refused)
        throw DbError(ErrorKind::Other,
                      QStringLiteral("Polecenie zmienia ustawienie standard_conforming_strings sesji bazy "
                                     "danych, od którego zależy odczyt tekstów w poleceniach programu; "
                                     "nic nie zostało wykonane."));
}

namespace {

void requirePositionalCount(int positional, const Params& params)
{
    // The count must be exact, since values are matched to "?" by order alone. Named values are
    // looked up one by one instead.
    if (positional != params.positional.size())
        throw DbError(ErrorKind::Syntax,
                      QStringLiteral("Polecenie SQL ma %1 parametrów „?”, a podano %2 wartości.")
                          .arg(positional)
                          .arg(params.positional.size()));
}

// Keys are accepted as "x" and as ":x", with "x" tried first. The iterator points into
// params.named, so the map must outlive it and stay unchanged.
QVariantMap::const_iterator namedValue(const Params& params, const QString& name)
{
    auto it = params.named.constFind(name);
    if (it == params.named.constEnd())
        it = params.named.constFind(u':' + name);
    if (it == params.named.constEnd())
        throw DbError(ErrorKind::Syntax, QStringLiteral("Brak wartości parametru :%1 polecenia SQL.").arg(name));
    return it;
}

// The statement with each placeholder replaced by what `named` makes of its
// value's entry in the named map, or `positional` of its positional index.
QString replacedPlaceholders(const QString& s, const Params& params,
                             const std::function<QString(QVariantMap::const_iterator)>& named,
                             const std::function<QString(int)>& positional)
{
    // Checked first, so that the indexes handed to `positional` lie within the list of values.
    requirePositionalCount(positionalPlaceholderCount(s), params);
    QString out;
    out.reserve(s.size() + 16 * (params.positional.size() + params.named.size()));
    qsizetype copied = 0;
    int next = 0;
    scanPlaceholders(
        s,
        [&](const QString& name, qsizetype from, qsizetype to) {
            // Throws when the value is missing, so no partly filled text is ever returned.
            const auto it = namedValue(params, name);
            out += QStringView(s).mid(copied, from - copied);
            out += named(it);
            copied = to;
        },
        [&](qsizetype at) {
            out += QStringView(s).mid(copied, at - copied);
            out += positional(next++);
            copied = at + 1;
        });
    out += QStringView(s).mid(copied);
    return out;
}

} // namespace

QString withLiterals(const QString& s, const Params& params,
                     const std::function<QString(const QVariant&)>& literal)
{
    // `literal` is called for each occurrence: a named value used twice is written out twice,
    // unlike in withNumberedParameters.
    return replacedPlaceholders(
        s, params, [&](QVariantMap::const_iterator it) { return literal(*it); },
        [&](int i) { return literal(params.positional.at(i)); });
}

Numbered withNumberedParameters(const QString& s, const Params& params)
{
    // A reference into the cache of recent texts; nothing up to the return calls shapeOf again, so
    // it holds.
    const Shape& shape = shapeOf(s);
    requirePositionalCount(shape.positional, params);
    Numbered result;
    result.values.reserve(qsizetype(shape.values.size()));
    // The order is that of the numbers, and a named value appears once however often it is used.
    // For "a = :x AND b = ? OR c = :x" the list is the value of x, then the first positional one.
    for (const auto& [name, index] : shape.values)
        result.values << (name.isEmpty() ? params.positional.at(index) : *namedValue(params, name));
    result.text = shape.numbered;
    return result;
}

QString textLiteral(const QString& text)
{
    QString escaped = text;
    // O'Neil becomes 'O''Neil'. Backslashes are left as they are, which fits databases that read
    // them as ordinary characters in '...'.
    escaped.replace(u'\'', QStringLiteral("''"));
    return u'\'' + escaped + u'\'';
}

bool isIdentifier(const QString& name)
{
    // One name or two joined by a dot, each of at most 63 characters (1 + 62), ASCII only and not
    // beginning with a digit. Names that would need quoting do not match.
    static const QRegularExpression re(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}(\\.[A-Za-z_][A-Za-z0-9_]{0,62})?$"));
    return re.match(name).hasMatch();
}

namespace {

// Reads a call in one pass from left to right, with i_ as the cursor that each method moves on.
// Text that is not a procedure call gives nullopt, so the caller can treat it as SQL; once it is
// known to be a call, any mistake throws.
class CallParser {
public:
    CallParser(const QString& s, const Params& p) : s_(s), params_(p) {}

    std::optional<ProcedureCall> parse()
    {
        skipBlanks();
        const QString first = readName();
        // Text that begins with something other than a word, such as "(", cannot be a call.
        if (first.isEmpty())
            return std::nullopt;
        const bool keyword = first.compare(QLatin1String("exec"), Qt::CaseInsensitive) == 0
                             || first.compare(QLatin1String("execute"), Qt::CaseInsensitive) == 0;
        QString name = first;
        if (keyword) {
            const qsizetype before = i_;
            skipBlanks();
            // A blank or comment must follow the keyword. At the end of the text the check is
            // passed over, so that a lone "exec" gets the error about the missing name.
            if (i_ == before && i_ < s_.size())
                return std::nullopt;   // "exec(" or similar: not a call of ours
            name = readName();
            if (name.isEmpty())
                throw DbError(ErrorKind::Syntax,
                              QStringLiteral("Błąd składni: po słowie %1 brakuje nazwy procedury.")
                                  .arg(first));
        }
        // ";1": the procedure group number.
        if (i_ < s_.size() && s_[i_] == u';' && i_ + 1 < s_.size() && s_[i_ + 1].isDigit()) {
            // Reached only when a digit follows the semicolon; a bare ";" is left for the end of
            // the call.
            ++i_;
            while (i_ < s_.size() && s_[i_].isDigit())
                ++i_;
        }
        // The schema prefix goes before the look-up, so "dbo.rv_max" and "rv_max" find the same
        // procedure.
        if (name.startsWith(QLatin1String("dbo."), Qt::CaseInsensitive))
            name = name.mid(4);
        // After exec an unknown name must be a mistake. Without it the first word may be SELECT or
        // any other SQL, so nothing is reported.
        if (!ProcedureRegistry::instance().find(name)) {
            if (keyword)
                throw DbError(ErrorKind::UnknownProcedure,
                              QStringLiteral("Brak procedury %1 w bazie danych programu.").arg(name));
            return std::nullopt;
        }
        if (!keyword && i_ < s_.size() && !s_[i_].isSpace() && s_[i_] != u';')
            return std::nullopt;   // "rv_max(...)" and the like are SQL, not a call
        // Kept for the error messages of the methods below; set before the first argument is read.
        name_ = name;
        ProcedureCall call;
        call.name = name;
        skipBlanks();
        if (i_ < s_.size() && s_[i_] != u';') {
            // A comma always calls for one more argument, so "rv_max 1," fails in readArgument
            // instead of being taken as a call with one.
            for (;;) {
                call.arguments << readArgument();
                skipBlanks();
                if (i_ < s_.size() && s_[i_] == u',') {
                    ++i_;
                    skipBlanks();
                    continue;
                }
                break;
            }
        }
        // One closing semicolon is allowed; after it only blanks and comments may come.
        if (i_ < s_.size() && s_[i_] == u';')
            ++i_;
        skipBlanks();
        if (i_ < s_.size())
            syntaxError(name_, QStringLiteral("nieoczekiwany tekst „%1”.").arg(s_.mid(i_, 20)));
        return call;
    }

private:
    void skipBlanks()
    {
        while (i_ < s_.size()) {
            if (s_[i_].isSpace())
                ++i_;
            else if (isComment(s_, i_))
                i_ = skipQuoted(s_, i_);
            else
                break;
        }
    }

    QString readName()
    {
        const qsizetype start = i_;
        // Dots are included, so "dbo.rv_max" is read as one name. The result is empty, and the
        // cursor stays put, when no such character stands here.
        while (i_ < s_.size() && (isWordChar(s_[i_]) || s_[i_] == u'.'))
            ++i_;
        return s_.mid(start, i_ - start);
    }

    bool atDelimiter() const
    {
        // What may stand directly after an argument. It stops "5abc" or 'a'b from being read as a
        // value with something left over.
        return i_ >= s_.size() || s_[i_].isSpace() || s_[i_] == u',' || s_[i_] == u';'
               || isComment(s_, i_);
    }

    QVariant readArgument()
    {
        if (i_ >= s_.size())
            syntaxError(name_, QStringLiteral("brak argumentu po przecinku."));
        QChar c = s_[i_];
        // N'...' marks Unicode text; the prefix is dropped, and the cursor then stands on the
        // apostrophe where readText begins.
        if ((c == u'N' || c == u'n') && i_ + 1 < s_.size() && s_[i_ + 1] == u'\'') {
            ++i_;
            c = s_[i_];
        }
        if (c == u'\'')
            return readText();
        if (c.isDigit() || c == u'+' || c == u'-' || c == u'.')
            return readNumber();
        if (c == u':') {
            ++i_;
            const QString param = readName();
            if (param.isEmpty())
                syntaxError(name_, QStringLiteral("brak nazwy parametru po dwukropku."));
            // Accepts the key with or without the colon, as namedValue does, but the error names
            // the procedure.
            auto it = params_.named.constFind(param);
            if (it == params_.named.constEnd())
                it = params_.named.constFind(u':' + param);
            if (it == params_.named.constEnd())
                syntaxError(name_, QStringLiteral("brak wartości parametru :%1.").arg(param));
            return *it;
        }
        if (c == u'?') {
            ++i_;
            // positional_ counts from 0, the message from 1.
            if (positional_ >= params_.positional.size())
                syntaxError(name_, QStringLiteral("brak wartości parametru nr %1.").arg(positional_ + 1));
            return params_.positional.at(positional_++);
        }
        const qsizetype start = i_;
        const QString word = readName();
        // NULL must stand alone: "NULL(" falls through to the error.
        if (word.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0 && atDelimiter())
            return QVariant();
        // Back to the start of the word, so the cursor does not stay behind text that was not
        // accepted.
        i_ = start;
        syntaxError(name_, QStringLiteral("argument „%1” nie jest liczbą, tekstem w apostrofach, "
                                          "NULL ani parametrem.")
                               .arg(s_.mid(start, 20)));
    }

    QVariant readText()
    {
        QString out;
        ++i_;
        while (i_ < s_.size()) {
            const QChar c = s_[i_];
            if (c == u'\'') {
                // Two apostrophes stand for one: 'it''s' gives it's. A backslash has no special
                // meaning here, even at the end of the text.
                if (i_ + 1 < s_.size() && s_[i_ + 1] == u'\'') {
                    out += u'\'';
                    i_ += 2;
                    continue;
                }
                ++i_;
                if (!atDelimiter())
                    syntaxError(name_, QStringLiteral("po tekście w apostrofach brakuje przecinka."));
                return out;
            }
            out += c;
            ++i_;
        }
        // The end of the text came before the closing apostrophe.
        syntaxError(name_, QStringLiteral("tekst w apostrofach nie jest zamknięty."));
    }

    QVariant readNumber()
    {
        static const QRegularExpression re(
            QStringLiteral("\\G[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?"));
        // Anchored at the cursor: without this the search could find a number further on and skip
        // what lies between.
        const auto m = re.match(s_, i_, QRegularExpression::NormalMatch,
                                QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            syntaxError(name_, QStringLiteral("niepoprawna liczba „%1”.").arg(s_.mid(i_, 20)));
        const QString text = m.captured(0);
        i_ += text.size();
        // In "12abc" the pattern matches "12", but a letter follows. The cursor has already moved,
        // so the message goes back by the length of the match to quote from the start.
        if (!atDelimiter())
            syntaxError(name_, QStringLiteral("niepoprawna liczba „%1”.").arg(s_.mid(i_ - text.size(), 20)));
        bool ok = false;
        // A point or an exponent makes a double: "1e3" is 1000.0, "42" a 64-bit integer. The test
        // for "." is needed for ".5", which leaves groups 2 and 3 empty.
        if (!m.captured(2).isEmpty() || !m.captured(3).isEmpty() || text.contains(u'.')) {
            const double d = text.toDouble(&ok);
            if (ok)
                return d;
        } else {
            const qlonglong v = text.toLongLong(&ok);
            if (ok)
                return v;
        }
        // An integer beyond 64 bits ends here; it is not turned into a double, which would lose
        // digits.
        syntaxError(name_, QStringLiteral("liczba „%1” jest poza zakresem.").arg(text));
    }

    // Both are references, so the text and the parameters must outlive the parser.
    const QString& s_;
    const Params& params_;
    qsizetype i_ = 0;
    // The next "?" value to hand out, moved on by each "?" read.
    int positional_ = 0;
    QString name_;
};

} // namespace

std::optional<ProcedureCall> parseProcedureCall(const QString& text, const Params& params)
{
    // The parser lives only for this call; the result holds its own name and argument values.
    return CallParser(text, params).parse();
}

} // namespace qx::db::sql
