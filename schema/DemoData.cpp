/*
 * Writes demonstration rows into the schema and can append generated destination rows for volume.
 * loadDemoData runs DemoLoader inside one transaction: reference tables first, then the register
 * of destinations and origins written through DestinationWriter, whose sequence keys are read back
 * into hashes, then the rows that point at those keys. fillDestinations, also in one transaction,
 * reads the reference keys once into DestinationGenerator and writes rows numbered after the
 * current row count through the same writer. Small helpers bind named parameters on db::Statement,
 * read a first column, and load country names from the iso-codes JSON list, with Portuguese names
 * from a gettext catalogue parsed here.
 */
#include "DemoData.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>
#include <QtEndian>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/db/Dialect.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace schema {
namespace {

using Values = std::initializer_list<std::pair<const char*, QVariant>>;

// The data literals are UTF-8 source text; fromUtf8 keeps the accented names intact.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Runs one statement of the module's dialect, binding each :name from values.
void run(db::Statement& statement, Values values) {
    // A statement that is reused for several rows gets every parameter bound again on each call,
    // as each caller passes all of its names.
    for (const auto& [name, value] : values)
        statement.param(QLatin1String(name)).setValue(value);
    statement.execute();
}

void run(db::Database& database, const QString& sql, Values values = {}) {
    db::Statement statement(database.alias());
    // setSql takes a list of lines, so multi-line SQL is split at each newline.
    statement.setSql(sql.split(QLatin1Char('\n')));
    run(statement, values);
}

// Every value of the first column of a query.
QVariantList column(db::Database& database, const QString& sql) {
    db::Statement statement(database.alias());
    statement.setSql(sql.split(QLatin1Char('\n')));
    QVariantList values;
    // open() runs the query and the loop reads field 0 of each row until eof(); an empty result
    // gives an empty list.
    for (statement.open(); !statement.eof(); statement.next())
        values << statement.field(0).value();
    return values;
}

// Runs work in one transaction of the database, rolled back when it fails.
template <typename Work>
void inTransaction(db::Database& database, Work work) {
    db::Transaction transaction(database);
    // commit() is reached only when work returns; an exception leaves through the Transaction's
    // destructor without it.
    work();
    transaction.commit();
}

// A GNU gettext message catalogue (.mo file): the translation of each original text.
class GettextCatalog {
public:
    // An unreadable or malformed file gives an empty catalogue.
    explicit GettextCatalog(const QString& path) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            read(file.readAll());
    }

    // The translation, or the original itself when the catalogue has none.
    QString translate(const QString& original) const {
        return translations_.value(original, original);
    }

private:
    void read(const QByteArray& data) {
        // The first 20 bytes hold the magic number, the revision, the string count and the offsets
        // of the two tables; a shorter file leaves the catalogue empty.
        if (data.size() < 20)
            return;
        // The magic is read as little-endian: equal to the constant means a little-endian file,
        // equal to its byte-swapped form means big-endian, and any other value leaves the
        // catalogue empty. word() then reads every later field in the file's byte order.
        const quint32 magic = qFromLittleEndian<quint32>(data.constData());
        if (magic != 0x950412de && magic != 0xde120495)
            return;
        littleEndian_ = magic == 0x950412de;
        // The header words are the string count at byte 8, the offset of the originals' table at
        // 12 and the offset of the translations' table at 16.
        const quint32 count = word(data, 8);
        const quint32 originals = word(data, 12);
        const quint32 translations = word(data, 16);
        // Each table entry is 8 bytes, a length and then an offset, so entry i of either table
        // sits 8 * i bytes in: entry 2 of a table at offset 28 is at 44.
        for (quint32 i = 0; i < count; ++i) {
            const QByteArray original = string(data, originals + 8 * i);
            const QByteArray translation = string(data, translations + 8 * i);
            // Empty originals are skipped, which drops the catalogue's header entry; an empty
            // translation is skipped too, so translate() falls back to the original.
            if (!original.isEmpty() && !translation.isEmpty())
                translations_.insert(QString::fromUtf8(original), QString::fromUtf8(translation));
        }
    }

    quint32 word(const QByteArray& data, quint32 offset) const {
        // A read past the end gives 0 instead, so a truncated file yields zero lengths or offsets
        // rather than out-of-range reads.
        if (qsizetype(offset) + 4 > data.size())
            return 0;
        const char* at = data.constData() + offset;
        return littleEndian_ ? qFromLittleEndian<quint32>(at) : qFromBigEndian<quint32>(at);
    }

    // The string that the (length, offset) pair at entry describes; empty when out of range.
    QByteArray string(const QByteArray& data, quint32 entry) const {
        const quint32 length = word(data, entry);
        const quint32 offset = word(data, entry + 4);
        // The sum is taken in qsizetype, so it cannot wrap, and a huge offset or length is caught
        // instead of folding back into range.
        if (qsizetype(offset) + length > data.size())
            return {};
        return data.mid(offset, length);
    }

    bool littleEndian_ = true;
    QHash<QString, QString> translations_;
};

struct Country {
    int code;
    QString name;
};

// The ISO 3166-1 countries of the iso-codes package, named in Portuguese where its catalogue
// has a translation.
std::vector<Country> isoCountries() {
    // Fixed system paths: the JSON list is required, while the catalogue is optional.
    QFile file(QStringLiteral("/usr/share/iso-codes/json/iso_3166-1.json"));
    if (!file.open(QIODevice::ReadOnly))
        throw db::Error(QStringLiteral("Cannot read the country list %1").arg(file.fileName()));
    const GettextCatalog portuguese(
        QStringLiteral("/usr/share/locale/pt/LC_MESSAGES/iso_3166-1.mo"));
    std::vector<Country> countries;
    // A file that is not a JSON object holding a 3166-1 array gives an empty array, and so no
    // countries.
    const QJsonArray entries =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("3166-1")).toArray();
    for (const QJsonValue& entry : entries) {
        const QJsonObject country = entry.toObject();
        // The numeric code is a zero-padded string; toInt turns "076" into 76, the form that the
        // destination links below use.
        countries.push_back(
            {country.value(QStringLiteral("numeric")).toString().toInt(),
             portuguese.translate(country.value(QStringLiteral("name")).toString())});
    }
    return countries;
}

// A small emblem: a green disc with a white band, as a BMP file.
QByteArray logo() {
    // Every pixel is set below, so the image's uninitialised data never shows in the saved file.
    QImage image(96, 64, QImage::Format_RGB32);
    const QPoint centre(48, 32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int dx = x - centre.x(), dy = y - centre.y();
            // A disc of radius 28 around (48, 32): (48, 10) has dy = -22 and 484 <= 784, so it is
            // green; the band is the 9 rows with |dy| <= 4, so (48, 30) is white; (0, 0) lies
            // outside and gets the background colour.
            const bool disc = dx * dx + dy * dy <= 28 * 28;
            const bool band = disc && std::abs(dy) <= 4;
            image.setPixel(x, y,
                           band   ? qRgb(255, 255, 255)
                           : disc ? qRgb(0, 110, 50)
                                  : qRgb(250, 250, 240));
        }
    }
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    // Saved into memory through a QBuffer; these bytes fill the first company's logo column.
    image.save(&buffer, "BMP");
    return bmp;
}

// The fields of a destination row that the demo data and the generator vary; every other
// column gets the value a new record of the register gets.
struct Destination {
    QString sigla;
    QString descricao;
    // "D" marks a destination and "P" an origin; addRegister sorts the read-back keys by this
    // column.
    QString tipo = QStringLiteral("D");
    bool ativo = true;
    QString prioridade;
    QString classificacao;  // CLASSIFICACAO_RASTREABILIDADE
    // The data below uses "S", "B" and "N".
    QString modelo = QStringLiteral("S");
    bool mercadoInterno = false;
    bool rastreado = false;
    bool classificacaoChile = false;
    QString motivoCronologia;  // MOTIVO_DESCLASS_CRONOLOGIA
    // Null means no sector; setting this or the block reason makes the writer flag production as
    // blocked.
    QVariant idSetor;
    QVariant idMotivoBloqueio;
    QVariant idLayoutEtiqueta;  // auxiliary label at control point 1
    QVariant layoutDesossa;     // deboning label
    QVariant tempoParada;       // fraction of a day
    QString observacao;
    QString usuarioDesativacao;
    QDateTime dataDesativacao;
};

// Inserts destination rows through one native statement, translated once and bound by
// position, the key drawn from the register's sequence, on one cursor bound anew for each
// row.
class DestinationWriter {
public:
    // The SQL is translated by the connection's dialect once, and only its first native statement
    // is used. Each name of kParams is looked up among that statement's parameter names, and its
    // 1-based position is stored for binding.
    explicit DestinationWriter(db::Connection& connection) {
        const db::NativeStatement insert =
            connection.dialect().translate(insertSql()).statements.front();
        for (const char* name : kParams)
            positions_.push_back(insert.paramNames.indexOf(QLatin1String(name)) + 1);
        // Prepared once; write() binds and executes this same cursor for every row.
        cursor_ = connection.prepare(insert);
    }

    void write(const Destination& row) {
        // A chronology reason switches EXIGENCIA_CRONOLOGIA on and sets MES_MAXIMO_CRONOLOGIA to
        // 30; without one both are 0.
        const bool crono = !row.motivoCronologia.isEmpty();
        // Blocked production is flagged whenever a sector or a block reason is given, even one
        // without the other.
        const bool blocked = !row.idSetor.isNull() || !row.idMotivoBloqueio.isNull();
        // Values in the order of kParams: element i is bound at the position found for kParams[i].
        // The static_assert checks only the count, so a new column must go at the same place in
        // both arrays. IMPRIMIR_ETIQUETA_P1 is 1 only with an auxiliary layout and NULL otherwise,
        // IMPRIME_ETIQUETA follows the deboning layout and UTILIZA_SEPARACAO_LOTE follows the stop
        // time.
        const QVariant values[] = {
            row.sigla,
            row.descricao,
            row.tipo,
            int(row.ativo),
            orNull(row.prioridade),
            orNull(row.classificacao),
            row.modelo,
            int(row.mercadoInterno),
            int(row.rastreado),
            int(row.classificacaoChile),
            int(crono),
            orNull(row.motivoCronologia),
            crono ? 30 : 0,
            int(blocked),
            row.idSetor,
            row.idMotivoBloqueio,
            orNull(row.observacao),
            row.idLayoutEtiqueta.isNull() ? QVariant() : QVariant(1),
            row.idLayoutEtiqueta,
            int(!row.layoutDesossa.isNull()),
            row.layoutDesossa,
            row.tempoParada,
            int(!row.tempoParada.isNull()),
            orNull(row.usuarioDesativacao),
            row.dataDesativacao.isValid() ? QVariant(row.dataDesativacao) : QVariant(),
        };
        static_assert(std::size(values) == std::size(kParams));
        for (std::size_t i = 0; i < std::size(values); ++i)
            cursor_->bind(positions_[i], values[i]);
        cursor_->execute();
    }

private:
    // Empty text is stored as NULL rather than as an empty string.
    static QVariant orNull(const QString& value) {
        return value.isEmpty() ? QVariant() : QVariant(value);
    }

    static constexpr const char* kParams[] = {
        "SIGLA",
        "DESCRICAO",
        "TIPO_DESTINO",
        "ATIVO",
        "PRIORIDADE",
        "CLASSIFICACAO_RASTREABILIDADE",
        "MODELO_RASTREABILIDADE",
        "MERCADO_INTERNO",
        "RASTREADO",
        "UTILIZA_CLASSIFICACAO_CHILE",
        "EXIGENCIA_CRONOLOGIA",
        "MOTIVO_DESCLASS_CRONOLOGIA",
        "MES_MAXIMO_CRONOLOGIA",
        "GERAR_PRODUCAO_BLOQUEADA",
        "ID_SETOR_INDUSTRIA",
        "ID_MOTIVO_BLOQUEIO",
        "OBSERVACAO_BLOQUEIO",
        "IMPRIMIR_ETIQUETA_P1",
        "ID_LAYOUT_ETIQUETA",
        "IMPRIME_ETIQUETA",
        "LAYOUT_ETIQUETA",
        "TEMPO_PARADA_LOTE",
        "UTILIZA_SEPARACAO_LOTE",
        "USUARIO_DESATIVACAO",
        "DATA_DESATIVACAO",
    };

    // The columns that no demo row varies, with the value a new record gets.
    static QString insertSql() {
        // These literals go straight into the SQL text, so they take no binding; text values carry
        // their own SQL quotes, as 'G' does.
        static const std::pair<const char*, const char*> fixed[] = {
            {"CLASSIFICA_BRINCO_DIF_DIA", "0"},
            {"UTILIZA_CRONOLOGIA", "0"},
            {"FORMA_CLASSIFICACAO_CRONOLOGIA", "'G'"},
            {"DATA_ABATE", "0"},
            {"PH", "0"},
            {"TEMPO_MATURACAO", "0"},
            {"CLASSIFICADO_ABATE", "0"},
            {"UTILIZA_CONTROLE_PECA", "0"},
            {"MES_MININO_CRONOLOGIA", "0"},
            {"DESCLASSIFICA_PH", "0"},
            {"DATA_PRODUCAO_DATA_ABATE", "0"},
            {"VALIDAR_SEXO_CARCACA_QUARTEIO", "0"},
            {"LOTE_ABATE_TESTEIRA", "0"},
            {"EXIGE_CONFERENCIA_ASSINATURA", "0"},
            {"EXIGE_ETIQUETA_INTERNA", "0"},
            {"REBAIXA_PROCEDENCIA_LOTE_AUT", "0"},
            {"COLETA_PRIMEIRA_CAIXA_LOTE", "0"},
            {"COLETA_ALEATORIA_CAIXA_LOTE", "0"},
            {"UTILIZA_COLETA_LOTE", "0"},
            {"COLETA_ULTIMA_CAIXA_LOTE", "0"},
            {"CONTROLE_LOTE_POR_OP", "0"},
            {"EXIGE_CONTROLE_CONTRA_MARCA", "0"},
        };
        // The key comes from the sequence in the SQL itself, so no parameter carries it: the
        // result starts "(ID_DESTINO_ABATE, SIGLA, ..." and "VALUES
        // (VELTA_PEC.SQ_DESTINO_ABATE.NEXTVAL, :SIGLA, ...".
        QStringList columns{QStringLiteral("ID_DESTINO_ABATE")};
        QStringList values{QStringLiteral("VELTA_PEC.SQ_DESTINO_ABATE.NEXTVAL")};
        for (const char* name : kParams) {
            columns << QLatin1String(name);
            values << QLatin1Char(':') + QLatin1String(name);
        }
        for (const auto& [name, value] : fixed) {
            columns << QLatin1String(name);
            values << QLatin1String(value);
        }
        return QStringLiteral("INSERT INTO VELTA_PEC.DESTINO_ABATE (%1)\nVALUES (%2)")
            .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    }

    std::unique_ptr<db::Cursor> cursor_;
    std::vector<int> positions_;  // of each of kParams in the native statement
};

// The reference rows and the register rows of the demo data, in dependency order.
class DemoLoader {
public:
    explicit DemoLoader(db::Database& database) : database_(database) {}

    // The order is required: companies, then the reference registers that register rows point at
    // (the blocked row's sector 3 and reason 2, layouts 2 to 4), then countries, then the
    // register, whose keys addRegister reads back, and only then the rows that use those keys and
    // countryIds_.
    void load(const QString& rolePassword) {
        addRolePassword(rolePassword);
        addCompanies();
        addReferenceRegisters();
        addCountries();
        addRegister();
        addOriginsOfDestinations();
        addControlPointCodes();
        addChileRules();
        addCountriesOfDestinations();
    }

private:
    void addRolePassword(const QString& password) {
        // 16 random bytes become 32 hex characters of salt; the hash is SHA-256 over the UTF-8 of
        // the salt text followed by the password, stored as 64 hex characters.
        const QString salt = QString::fromLatin1(randomBytes(16).toHex());
        const QByteArray hash =
            QCryptographicHash::hash((salt + password).toUtf8(), QCryptographicHash::Sha256);
        run(database_,
            QStringLiteral("INSERT INTO VELTA.PAPEL_SENHA (ROLE_NAME, SALT, HASH)\n"
                           "VALUES ('VELTA_USER', :salt, :hash)"),
            {{"salt", salt}, {"hash", QString::fromLatin1(hash.toHex())}});
    }

    static QByteArray randomBytes(int count) {
        QByteArray bytes(count, Qt::Uninitialized);
        // Fills count / 4 32-bit words, so count is expected to be a multiple of 4, as the 16 used
        // above is.
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), count / 4);
        return bytes;
    }

    void addCompanies() {
        // Both statements are prepared once and reused; each company gets its parameters row right
        // after its own row.
        db::Statement company(database_.alias());
        company.setSql({QStringLiteral("INSERT INTO VELTA_FIS.EMPRESA "
                                       "(CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO)"),
                        QStringLiteral("VALUES (:codigo, :razao, :logotipo)")});
        db::Statement parameters(database_.alias());
        parameters.setSql({QStringLiteral("INSERT INTO VELTA_PEC.PARAMETROS (CODIGO_EMPRESA, "
                                          "LOCAL_IMP_ETQ_RASTREABILIDADE, "
                                          "MODO_CLASSIFICACAO_FINAL)"),
                           QStringLiteral("VALUES (:codigo, :local_impressao, :modo_final)")});
        const struct {
            int code;
            const char* name;
            bool logo;
            int printAtWeighing, finalMode;
        } companies[] = {
            {1, "Frigorífico Vale do Araguaia S.A.", true, 1, 0},
            {2, "Frigorífico Vale do Araguaia S.A. - Filial Rondonópolis", false, 0, 1},
            {3, "Comercial Exportadora Araguaia Ltda.", false, 0, 0},
        };
        for (const auto& c : companies) {
            run(company, {{"codigo", c.code},
                          {"razao", text(c.name)},
                          {"logotipo", c.logo ? QVariant(logo()) : QVariant()}});
            run(parameters, {{"codigo", c.code},
                             {"local_impressao", c.printAtWeighing},
                             {"modo_final", c.finalMode}});
        }
    }

    void addReferenceRegisters() {
        addSectors();
        addBlockReasons();
        addLayouts();
        addAgesAndQualities();
        addChronologyReasons();
    }

    void addSectors() {
        db::Statement insert(database_.alias());
        insert.setSql({QStringLiteral("INSERT INTO VELTA_PCP.SETOR_INDUSTRIA "
                                      "(ID_SETOR_INDUSTRIA, CODIGO_SETOR, DESCRICAO, ATIVO)"),
                       QStringLiteral("VALUES (:id, :codigo, :descricao, :ativo)")});
        const struct {
            int id, code;
            const char* name;
            int active;
        } sectors[] = {{1, 10, "Abate", 1},     {2, 20, "Desossa", 1}, {3, 30, "Câmara Fria", 1},
                       {4, 40, "Expedição", 1}, {5, 50, "Miúdos", 1},  {6, 60, "Graxaria", 0}};
        // Ids are given explicitly, so the register's blocked row can point at sector 3.
        for (const auto& s : sectors)
            run(insert, {{"id", s.id},
                         {"codigo", s.code},
                         {"descricao", text(s.name)},
                         {"ativo", s.active}});
    }

    // Block reasons of type B (blocking) and of other types, active and inactive.
    void addBlockReasons() {
        db::Statement insert(database_.alias());
        insert.setSql({QStringLiteral("INSERT INTO VELTA_PCP.MOTIVO_BLOQUEIO (ID_MOTIVO_BLOQUEIO, "
                                      "CODIGO_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, ATIVO)"),
                       QStringLiteral("VALUES (:id, :codigo, :descricao, :tipo, :ativo)")});
        const struct {
            int code;
            const char* name;
            const char* type;
            int active;
        } reasons[] = {
            {1, "Suspeita de contaminação", "B", 1},
            {2, "Aguardando laudo laboratorial", "B", 1},
            {3, "Temperatura fora do padrão", "B", 1},
            {4, "Embalagem danificada", "B", 1},
            {5, "Bloqueio sanitário SIF (antigo)", "B", 0},
            {6, "Devolução de cliente", "D", 1},
            {7, "Reprocesso", "R", 1},
            {8, "Devolução parcial (antigo)", "D", 0},
        };
        // The id repeats the code, so reason 2 is both key 2 and code 2.
        for (const auto& r : reasons)
            run(insert, {{"id", r.code},
                         {"codigo", r.code},
                         {"descricao", text(r.name)},
                         {"tipo", text(r.type)},
                         {"ativo", r.active}});
    }

    void addLayouts() {
        db::Statement insert(database_.alias());
        insert.setSql({QStringLiteral("INSERT INTO VELTA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, "
                                      "DESCRICAO, ATIVO)"),
                       QStringLiteral("VALUES (:id, :descricao, :ativo)")});
        const struct {
            int id;
            const char* name;
            int active;
        } layouts[] = {
            {1, "Etiqueta Padrão Desossa 100x80", 1},
            {2, "Etiqueta Exportação União Europeia", 1},
            {3, "Etiqueta China Bilíngue", 1},
            {4, "Etiqueta Auxiliar Ponto de Controle 1", 1},
            {5, "Etiqueta Mercado Interno (antiga)", 0},
        };
        for (const auto& l : layouts)
            run(insert, {{"id", l.id}, {"descricao", text(l.name)}, {"ativo", l.active}});
    }

    // Age classes and carcass qualities of the Chile grid.
    void addAgesAndQualities() {
        db::Statement age(database_.alias());
        age.setSql({QStringLiteral("INSERT INTO VELTA_PEC.IDADE (ID_IDADE, CODIGO_IDADE, "
                                   "DESCRICAO)"),
                    QStringLiteral("VALUES (:id, :codigo, :descricao)")});
        const char* ages[] = {"Dente de leite", "Dois dentes", "Quatro dentes", "Seis dentes",
                              "Oito dentes"};
        // Ids and codes are 1 to 5 in list order; the Chile rules below refer to ages 1, 2, 3 and
        // 5 and to qualities 4 and 2 by these ids.
        for (int i = 0; i < int(std::size(ages)); ++i)
            run(age, {{"id", i + 1}, {"codigo", i + 1}, {"descricao", text(ages[i])}});

        db::Statement quality(database_.alias());
        quality.setSql({QStringLiteral("INSERT INTO VELTA_PEC.QUALIDADE_CARCACA "
                                       "(ID_QUALIDADE_CARCACA, DESCRICAO)"),
                        QStringLiteral("VALUES (:id, :descricao)")});
        const char* qualities[] = {"Gordura ausente", "Gordura escassa", "Gordura mediana",
                                   "Gordura uniforme", "Gordura excessiva"};
        for (int i = 0; i < int(std::size(qualities)); ++i)
            run(quality, {{"id", i + 1}, {"descricao", text(qualities[i])}});
    }

    // Every combination of active and visible in the chronology lookup.
    void addChronologyReasons() {
        db::Statement insert(database_.alias());
        insert.setSql({QStringLiteral("INSERT INTO VELTA_PEC.MOTIVO_DESCLASSIFICACAO "
                                      "(SIGLA, DESCRICAO, ATIVO, VISIB_CRONOLOGIA)"),
                       QStringLiteral("VALUES (:sigla, :descricao, :ativo, :visivel)")});
        const struct {
            const char* code;
            const char* name;
            int active, visible;
        } reasons[] = {
            {"CRON", "Cronologia acima do limite", 1, 1},
            {"DENT", "Dentição incompatível com a GTA", 1, 1},
            {"IDADE", "Idade não comprovada", 1, 1},
            {"PH", "pH fora da faixa", 1, 0},
            {"HEMAT", "Hematoma na carcaça", 1, 0},
            {"CRON-A", "Cronologia (critério anterior)", 0, 1},
            {"GTA", "GTA divergente (obsoleto)", 0, 0},
        };
        for (const auto& r : reasons)
            run(insert, {{"sigla", text(r.code)},
                         {"descricao", text(r.name)},
                         {"ativo", r.active},
                         {"visivel", r.visible}});
    }

    void addCountries() {
        db::Statement insert(database_.alias());
        insert.setSql({QStringLiteral("INSERT INTO VELTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, "
                                      "DESCRICAO)"),
                       QStringLiteral("VALUES (:id, :codigo, :descricao)")});
        // ID_PAIS is numbered 1, 2, 3 and on in file order; countryIds_ maps each numeric code to
        // it for addCountriesOfDestinations.
        int id = 0;
        for (const Country& country : isoCountries()) {
            run(insert, {{"id", ++id}, {"codigo", country.code}, {"descricao", country.name}});
            countryIds_.insert(country.code, id);
        }
    }

    void addRegister() {
        // The writer prepares its statement on the database's connection, inside the transaction
        // that loadDemoData opened.
        DestinationWriter writer(database_.connection());
        const QDateTime deactivated(QDate(2023, 3, 14), QTime(16, 20));
        for (Destination row : destinations()) {
            // Each inactive row gets the same deactivating user and timestamp; active rows leave
            // both NULL.
            if (!row.ativo) {
                row.usuarioDesativacao = QStringLiteral("SUPERVISOR");
                row.dataDesativacao = deactivated;
            }
            writer.write(row);
        }
        // Keys come from the sequence, so they are read back; every row of the table is read, not
        // only the ones written here.
        db::Statement keys(database_.alias());
        keys.setSql({QStringLiteral("SELECT TIPO_DESTINO, SIGLA, ID_DESTINO_ABATE, ATIVO"),
                     QStringLiteral("  FROM VELTA_PEC.DESTINO_ABATE")});
        for (keys.open(); !keys.eof(); keys.next()) {
            const qlonglong id = keys.field(2).asInteger();
            // The kinds get separate hashes because the same SIGLA is both a destination and an
            // origin: HILTON, CHILE, RUSSIA and TESTE. Any kind other than "D" counts as an
            // origin.
            auto& kind = keys.field(0).asString() == QLatin1String("D") ? destinations_ : origins_;
            kind.insert(keys.field(1).asString(), id);
            // Only active rows go into active_, which addOriginsOfDestinations uses to skip
            // inactive origins.
            if (keys.field(3).asInteger() == 1)
                active_.insert(id);
        }
    }

    static std::vector<Destination> destinations() {
        std::vector<Destination> rows;
        // Returns a pointer to the new row for one-line tweaks; push_back may reallocate, so each
        // pointer is used only before the next call, as blocked and chile are.
        auto destination = [&](const char* sigla, const char* name, const char* priority) {
            Destination row;
            row.sigla = text(sigla);
            row.descricao = text(name);
            row.prioridade = text(priority);
            rows.push_back(row);
            return &rows.back();
        };
        destination("MI", "Mercado Interno", "01")->mercadoInterno = true;
        destination("HILTON", "Cota Hilton", "02")->layoutDesossa = 2;
        destination("UE", "União Europeia", "03")->layoutDesossa = 2;
        destination("CHINA", "China", "04")->layoutDesossa = 3;
        destination("CHILE", "Chile", "05");
        destination("RUSSIA", "Rússia", "06");
        destination("ARABIA", "Arábia Saudita (Halal)", "07");
        destination("EGITO", "Egito (Halal)", "08");
        destination("HK", "Hong Kong", "09");
        destination("EUA", "Estados Unidos", "10");
        destination("ISRAEL", "Israel (Kosher)", "11");
        destination("COTA481", "Cota 481 (Grain Fed)", "12")->layoutDesossa = 2;
        destination("LISTA", "Lista Geral de Exportação", "13")->layoutDesossa = 1;
        destination("MERCOSUL", "Mercosul", "14");
        destination("IND", "Industrialização", "15")->mercadoInterno = true;
        Destination* blocked = destination("BLOQ", "Produção Bloqueada para Análise", "16");
        blocked->idSetor = 3;  // Câmara Fria
        blocked->idMotivoBloqueio = 2;
        blocked->observacao = text("Liberar somente após laudo do SIF.");
        blocked->tempoParada = 0.0625;
        destination("IRA", "Irã", "17")->ativo = false;
        destination("VENEZUELA", "Venezuela", "18")->ativo = false;
        destination("HILTON-A", "Cota Hilton (regras anteriores)", "19")->ativo = false;
        destination("TESTE", "Destino de Teste", "20")->ativo = false;

        // An origin is traced, model S, with auxiliary label layout 4 at control point 1 and the
        // classification given.
        auto origin = [&](const char* sigla, const char* name, const char* priority,
                          const char* classification) {
            Destination* row = destination(sigla, name, priority);
            row->tipo = QStringLiteral("P");
            row->classificacao = text(classification);
            row->rastreado = true;
            row->idLayoutEtiqueta = 4;
            return row;
        };
        origin("SISBOV", "Rastreado SISBOV", "01", "SISBOV");
        origin("BOICHINA", "Boi China", "02", "CHINA");
        origin("TRACES", "Lista Traces (União Europeia)", "03", "TRACES");
        origin("HILTON", "Boi Hilton", "04", "HILTON");
        Destination* chile = origin("CHILE", "Apto Chile", "05", "CHILE");
        chile->classificacaoChile = true;
        origin("ERAS", "ERAS - Estabelecimento Aprovado SISBOV", "06", "ERAS");
        origin("ANGUS", "Programa Angus Certificado", "07", "ANGUS");
        origin("ORGANICO", "Boi Orgânico", "08", "ORGANICO");
        origin("PRECOCE", "Novilho Precoce", "09", "PRECOCE");
        origin("HALAL", "Abate Halal", "10", "HALAL");
        origin("KOSHER", "Abate Kosher", "11", "KOSHER");
        origin("CONF", "Boi de Confinamento", "12", "CONF");
        origin("BOIVERDE", "Boi Verde (pasto)", "13", "VERDE")->motivoCronologia =
            QStringLiteral("CRON");
        origin("BPA", "Boas Práticas Agropecuárias", "14", "BPA");
        // NR and VACA are untraced: model N, no auxiliary label, and a classification equal to
        // their SIGLA.
        for (const auto& [sigla, name, priority] :
             {std::tuple{"NR", "Não Rastreado", "15"}, {"VACA", "Vaca de Descarte", "16"}}) {
            Destination* untraced = origin(sigla, name, priority, sigla);
            untraced->rastreado = false;
            untraced->modelo = QStringLiteral("N");
            untraced->idLayoutEtiqueta = QVariant();
        }
        origin("LISTA-A", "Rastreado Lista Antiga", "17", "LISTA")->ativo = false;
        origin("RUSSIA", "Boi Rússia (suspenso)", "18", "RUSSIA")->ativo = false;
        origin("MODB", "Rastreabilidade Modelo B", "19", "MODB")->modelo = QStringLiteral("B");
        origin("TESTE", "Procedência de Teste", "20", "TESTE")->ativo = false;
        return rows;
    }

    // What each active destination accepts, as its first save would store it: one row per
    // active origin, accepted or not.
    void addOriginsOfDestinations() {
        // MI accepts every origin; each other destination listed here accepts only the origins
        // named, and destinations not listed get no rows.
        const QHash<QString, QStringList> accepted = {
            {QStringLiteral("MI"), origins_.keys()},
            {QStringLiteral("HILTON"), {QStringLiteral("HILTON"), QStringLiteral("SISBOV")}},
            {QStringLiteral("UE"),
             {QStringLiteral("SISBOV"), QStringLiteral("TRACES"), QStringLiteral("ERAS")}},
            {QStringLiteral("CHINA"), {QStringLiteral("BOICHINA"), QStringLiteral("SISBOV")}},
            {QStringLiteral("CHILE"), {QStringLiteral("CHILE")}},
            {QStringLiteral("ARABIA"), {QStringLiteral("HALAL")}},
            {QStringLiteral("EGITO"), {QStringLiteral("HALAL")}},
            {QStringLiteral("ISRAEL"), {QStringLiteral("KOSHER")}},
            {QStringLiteral("COTA481"), {QStringLiteral("CONF"), QStringLiteral("ANGUS")}},
            {QStringLiteral("LISTA"),
             {QStringLiteral("SISBOV"), QStringLiteral("ERAS"), QStringLiteral("BPA")}},
        };
        db::Statement insert(database_.alias());
        insert.setSql(
            {QStringLiteral("INSERT INTO VELTA_PEC.DESTINO_ABATE_PROCEDENCIA "
                            "(ID_DESTINO_ABATE_PROCEDENCIA, ID_DESTINO_ABATE, "
                            "ID_DESTINO_PROCEDENCIA, PERMITIR, EXIGE_CLASSIFICACAO_CHILE, "
                            "CLASSIFICACOES_PERMITIDAS)"),
             QStringLiteral("VALUES (VELTA_PEC.SQ_DESTINO_ABATE_PROCEDENCIA.NEXTVAL, :destino, "
                            ":procedencia, :permitir, :exige_chile, :classificacoes)")});
        // One row per listed destination and active origin: the demo's 10 listed destinations and
        // 17 active origins give 170 rows.
        for (auto destination = accepted.cbegin(); destination != accepted.cend(); ++destination) {
            const bool chile = destination.key() == QLatin1String("CHILE");
            for (auto origin = origins_.cbegin(); origin != origins_.cend(); ++origin) {
                if (!active_.contains(origin.value()))
                    continue;
                // For destination CHILE with origin CHILE this gives permitir 1, exige 1 and the
                // classes "V;C;U"; with origin SISBOV it gives 0, 0 and an empty list. No other
                // destination ever requires the Chile classification.
                const bool permitted = destination.value().contains(origin.key());
                run(insert,
                    {{"destino", destinations_.value(destination.key())},
                     {"procedencia", origin.value()},
                     {"permitir", int(permitted)},
                     {"exige_chile", int(chile && permitted)},
                     {"classificacoes", chile && permitted ? QStringLiteral("V;C;U") : QString()}});
            }
        }
    }

    // NR, SB and SB-EX for every origin, each identified by its code; then a few
    // identifications changed, which the change log records.
    void addControlPointCodes() {
        db::Statement insert(database_.alias());
        insert.setSql({QStringLiteral("INSERT INTO VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE "
                                      "(ID_SIGLA_IDENT_RASTREABILIDADE, SIGLA, "
                                      "IDENTIFICACAO_SIGLA, ID_DESTINO_PROCEDENCIA)"),
                       QStringLiteral("VALUES (VELTA_PEC.SQ_SIGLA_IDENT_RASTREABILIDADE.NEXTVAL, "
                                      ":sigla, :sigla, :procedencia)")});
        // Every origin is covered, inactive ones too, so the demo's 20 origins give 60 rows.
        // :sigla is bound once and used twice, so each identification starts out equal to its
        // code.
        for (const qlonglong origin : origins_)
            for (const char* code : {"NR", "SB", "SB-EX"})
                run(insert, {{"sigla", QLatin1String(code)}, {"procedencia", origin}});

        db::Statement rename(database_.alias());
        rename.setSql({QStringLiteral("UPDATE VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE"),
                       QStringLiteral("   SET IDENTIFICACAO_SIGLA = :identificacao"),
                       QStringLiteral(" WHERE ID_DESTINO_PROCEDENCIA = :procedencia"),
                       QStringLiteral("   AND SIGLA = :sigla")});
        const struct {
            const char* origin;
            const char* code;
            const char* identification;
        } renames[] = {
            {"SISBOV", "SB", "SISBOV"},
            {"SISBOV", "SB-EX", "SISBOV EXPORTACAO"},
            {"BOICHINA", "SB", "SB CHINA"},
            {"TRACES", "SB-EX", "TRACES UE"},
        };
        // Each update picks one row by origin key, looked up in origins_, and by code.
        for (const auto& r : renames)
            run(rename, {{"identificacao", text(r.identification)},
                         {"procedencia", origins_.value(text(r.origin))},
                         {"sigla", text(r.code)}});
    }

    // The Chile classification grid of the Chile origin: by age and sex, by weight and by
    // quality.
    void addChileRules() {
        db::Statement insert(database_.alias());
        insert.setSql(
            {QStringLiteral("INSERT INTO VELTA_PEC.DESTINO_ABATE_CLASS_CARCACA "
                            "(ID_DESTINO_ABATE_CLASS_CARCACA, ID_DESTINO_ABATE, ID_IDADE, SEXO, "
                            "CLASSIFICACAO_IDADE_SEXO, PESO_INICIAL, PESO_FINAL, "
                            "CLASSIFICACAO_PESO, ID_QUALIDADE_CARCACA, CLASSIFICACAO_QUALIDADE)"),
             QStringLiteral("VALUES (VELTA_PEC.SQ_DESTINO_ABATE_CLASS_CARCACA.NEXTVAL, :origem, "
                            ":idade, :sexo, :classe_idade, :peso_inicial, :peso_final, "
                            ":classe_peso, :qualidade, :classe_qualidade)")});
        // A null QVariant leaves its column NULL; each rule fills one group (age and sex, a weight
        // range, or a quality) and leaves the others NULL or empty.
        const QVariant none;
        const struct {
            QVariant age;
            const char* sex;
            const char* ageClass;
            QVariant from, to;
            const char* weightClass;
            QVariant quality;
            const char* qualityClass;
        } rules[] = {
            {1, "I", "V", none, none, "", none, ""},
            {2, "C", "V", none, none, "", none, ""},
            {3, "F", "C", none, none, "", none, ""},
            {5, "Q", "U", none, none, "", none, ""},
            {none, "", "", 180.0, 240.0, "V", none, ""},
            {none, "", "", 240.01, 320.0, "C", none, ""},
            {none, "", "", none, none, "", 4, "V"},
            {none, "", "", none, none, "", 2, "O"},
        };
        // Every rule belongs to the CHILE origin, keyed from origins_ rather than from the CHILE
        // destination. The two weight ranges do not overlap: 240.01 to 320.0 classes a carcass as
        // C.
        for (const auto& r : rules)
            run(insert, {{"origem", origins_.value(QStringLiteral("CHILE"))},
                         {"idade", r.age},
                         {"sexo", text(r.sex)},
                         {"classe_idade", text(r.ageClass)},
                         {"peso_inicial", r.from},
                         {"peso_final", r.to},
                         {"classe_peso", text(r.weightClass)},
                         {"qualidade", r.quality},
                         {"classe_qualidade", text(r.qualityClass)}});
    }

    void addCountriesOfDestinations() {
        db::Statement insert(database_.alias());
        insert.setSql({QStringLiteral("INSERT INTO VELTA_PEC.DESTINO_ABATE_PAIS "
                                      "(ID_DESTINO_ABATE_PAIS, ID_DESTINO_ABATE, ID_PAIS)"),
                       QStringLiteral("VALUES (VELTA_PEC.SQ_DESTINO_ABATE_PAIS.NEXTVAL, "
                                      ":destino, :pais)")});
        const struct {
            const char* destination;
            std::vector<int> codes;
        } links[] = {
            {"MI", {76}},
            {"UE", {276, 380, 528, 724, 620, 250}},
            {"HILTON", {276, 380, 528}},
            {"CHINA", {156}},
            {"HK", {344}},
            {"CHILE", {152}},
            {"RUSSIA", {643}},
            {"ARABIA", {682}},
            {"EGITO", {818}},
            {"EUA", {840}},
            {"ISRAEL", {376}},
        };
        // Destinations are looked up by SIGLA and countries through countryIds_; UE, with six
        // codes, gives six rows.
        for (const auto& [destination, codes] : links)
            for (const int code : codes)
                run(insert, {{"destino", destinations_.value(text(destination))},
                             {"pais", countryIds_.value(code)}});
    }

    db::Database& database_;
    QHash<QString, qlonglong> destinations_;  // by SIGLA
    QHash<QString, qlonglong> origins_;       // by SIGLA
    QSet<qlonglong> active_;
    QHash<int, int> countryIds_;  // ID_PAIS by CODIGO_PAIS
};

// The generator's rows: every kind, state and model, priorities in a scattered order, and
// some rows pointing at the sectors, block reasons, layouts and chronology reasons that the
// database holds, so that the list query's outer joins find rows.
class DestinationGenerator {
public:
    // The four reference key lists are read once here; row() then picks among them without
    // querying, and an empty table gives null picks.
    explicit DestinationGenerator(db::Database& database)
        : sectors_(
              column(database,
                     QStringLiteral("SELECT ID_SETOR_INDUSTRIA FROM VELTA_PCP.SETOR_INDUSTRIA"))),
          blockReasons_(column(database, QStringLiteral("SELECT ID_MOTIVO_BLOQUEIO FROM "
                                                        "VELTA_PCP.MOTIVO_BLOQUEIO"))),
          layouts_(
              column(database, QStringLiteral("SELECT ID_LAYOUT_EXP FROM VELTA_VEN.LAYOUT_EXP"))),
          reasons_(column(database,
                          QStringLiteral("SELECT SIGLA FROM VELTA_PEC.MOTIVO_DESCLASSIFICACAO"))) {}

    Destination row(int n) const {
        static const char* const destinationKinds[] = {"Mercado", "Cota", "Exportação", "Lista"};
        static const char* const originKinds[] = {"Boi", "Novilho", "Vaca", "Programa"};
        static const char* const places[] = {"Norte",    "Sul",      "Leste",   "Oeste",  "Centro",
                                             "Araguaia", "Pantanal", "Cerrado", "Litoral"};
        Destination row;
        // Every fourth row is an origin: n = 3, 7, 11 and so on.
        const bool origin = n % 4 == 3;
        row.tipo = origin ? QStringLiteral("P") : QStringLiteral("D");
        // For n = 7: SIGLA G0000007, an origin, kind originKinds[7 / 4 % 4], which is "Novilho",
        // and place places[7 / 16 % 9], which is "Norte", so the description is "Novilho Norte 7".
        row.sigla = QStringLiteral("G%1").arg(n, 7, 10, QLatin1Char('0'));
        const char* kind = origin ? originKinds[n / 4 % 4] : destinationKinds[n / 4 % 4];
        const char* place = places[n / 16 % std::size(places)];
        row.descricao =
            text(kind) + QLatin1Char(' ') + text(place) + QLatin1Char(' ') + QString::number(n);
        // Each n ending in 9 is inactive, one row in ten.
        row.ativo = n % 10 != 9;
        // Scattered, and after the priorities of the demo rows ("01" to "20").
        row.prioridade =
            QLatin1Char('9') + QString::number(qlonglong(n) * 7919 % 100000).rightJustified(5, '0');
        if (origin)
            row.classificacao = row.sigla;
        // The model cycles through S, B and N with n % 3; n = 7 gives B.
        row.modelo = QString(QLatin1Char("SBN"[n % 3]));
        row.mercadoInterno = n % 5 == 0;
        row.rastreado = n % 2 == 0;
        // Every seventh row is blocked with both a sector and a reason. pick indexes by n / 7, so
        // n = 7 takes the second key of a list and n = 14 the third, wrapping at the list's end.
        if (n % 7 == 0) {
            row.idSetor = pick(sectors_, n);
            row.idMotivoBloqueio = pick(blockReasons_, n);
        }
        if (n % 11 == 0)
            row.idLayoutEtiqueta = pick(layouts_, n);
        if (n % 13 == 0)
            row.motivoCronologia = pick(reasons_, n).toString();
        if (n % 17 == 0)
            row.tempoParada = n % 96 / 96.0;
        if (!row.ativo) {
            row.usuarioDesativacao = QStringLiteral("GERADOR");
            // Deactivation times lie n seconds after one fixed start, so they all differ.
            row.dataDesativacao = QDateTime(QDate(2024, 1, 1), QTime()).addSecs(n);
        }
        return row;
    }

private:
    static QVariant pick(const QVariantList& keys, int n) {
        return keys.isEmpty() ? QVariant() : keys.at(n / 7 % keys.size());
    }

    QVariantList sectors_;
    QVariantList blockReasons_;
    QVariantList layouts_;
    QVariantList reasons_;
};

qlonglong destinationCount(db::Database& database) {
    // value(0) gives an invalid QVariant for an empty list, which toLongLong reads as 0.
    return column(database, QStringLiteral("SELECT COUNT(*) FROM VELTA_PEC.DESTINO_ABATE"))
        .value(0)
        .toLongLong();
}

}  // namespace

void loadDemoData(db::Database& database, const QString& rolePassword) {
    inTransaction(database, [&] { DemoLoader(database).load(rolePassword); });
}

void fillDestinations(db::Database& database, int count) {
    inTransaction(database, [&] {
        // The generator reads the reference keys inside the same transaction, before any row is
        // written.
        const DestinationGenerator generator(database);
        // Numbering continues from the current row count: after the 40 demo rows, the first
        // generated row is n = 41, SIGLA G0000041.
        const int first = int(destinationCount(database)) + 1;
        DestinationWriter writer(database.connection());
        for (int n = first; n < first + count; ++n)
            writer.write(generator.row(n));
    });
}

}  // namespace schema
