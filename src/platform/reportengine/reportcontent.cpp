/*
 * Builds a report's content as an ordered list of blocks and flattens it back to text. Each adding
 * method fills one Block of its kind, leaves the other members at their defaults and appends it,
 * so the blocks stay in call order. lines() walks them in that same order. Only table() hands back
 * access to what it added, so the caller can push rows into it.
 */
#include "platform/reportengine/reportcontent.h"

namespace reportengine {

Content::Content(QString title, Orientation orientation) : title_(std::move(title)), orientation_(orientation) {}

void Content::heading(const QString& text, int level) {
    Block block;
    block.kind = Block::Kind::Heading;
    block.level = level;
    block.text = text;
    blocks_.push_back(std::move(block));
}

void Content::fields(std::vector<Field> fields, int perLine) {
    Block block;
    block.kind = Block::Kind::Fields;
    block.fields = std::move(fields);
    // Zero or a negative count becomes 1, so laying the fields out never divides by zero.
    block.fieldsPerLine = perLine < 1 ? 1 : perLine;
    blocks_.push_back(std::move(block));
}

Table& Content::table(std::vector<Column> columns) {
    Block block;
    block.kind = Block::Kind::Table;
    block.table.columns = std::move(columns);
    blocks_.push_back(std::move(block));
    // The reference points into blocks_, so fill the rows before adding another block: a later
    // push_back can move the storage.
    return blocks_.back().table;
}

void Content::text(const QString& text) {
    Block block;
    block.kind = Block::Kind::Text;
    block.text = text;
    blocks_.push_back(std::move(block));
}

void Content::pageBreak() {
    Block block;
    block.kind = Block::Kind::PageBreak;
    blocks_.push_back(std::move(block));
}

QStringList Content::lines() const {
    QStringList out;
    for (const Block& block : blocks_) {
        switch (block.kind) {
            case Block::Kind::Heading:
            case Block::Kind::Text:
                out << block.text;
                break;
            case Block::Kind::Fields:
                for (const Field& field : block.fields) {
                    out << field.label + QLatin1Char(' ') + field.value;
                }
                break;
            // A table gives its caption row first, then each row, with the cells joined by '|'.
            case Block::Kind::Table: {
                QStringList captions;
                for (const Column& column : block.table.columns) {
                    captions << column.caption;
                }
                out << captions.join(QLatin1Char('|'));
                for (const QStringList& row : block.table.rows) {
                    out << row.join(QLatin1Char('|'));
                }
                break;
            }
            case Block::Kind::PageBreak:
                break;
        }
    }
    return out;
}

}  // namespace reportengine
