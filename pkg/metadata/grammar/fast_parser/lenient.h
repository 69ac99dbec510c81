// What the lenient reading of a script passed over: the statements it skipped by kind, the
// CREATE TABLE statements it could not read, the annotations it dropped because the table they
// follow was not recorded, and the annotations it could not read (the user's own text: those fail
// the run).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pkg/metadata/grammar/vocabulary/token.h"

namespace grammar {

/// The kinds under which CREATE TABLE statements without a column list are counted.
inline constexpr std::string_view kTableAs = "CREATE TABLE AS";
inline constexpr std::string_view kTableWithoutColumns = "CREATE TABLE without a column list";

struct LenientReport {
  /// Statements of one kind ("DROP", "CREATE VIEW", "BTEQ command", ...) that were skipped.
  struct Skipped {
    std::string kind;
    int64_t count = 0;
    int32_t firstLine = 0;
  };
  /// A CREATE TABLE with a column list that could not be read: the statement as messages name
  /// it ("CREATE TABLE db.t", or its first words when no name can be read), the line it starts
  /// on, and the token at which reading it failed. For an annotation, `table` is empty.
  struct Unread {
    std::string table;
    int32_t line = 0;
    Token problem;
    std::string problemText;  // the problem token's text as written ("<EOF>" at the end)
    /// A statement whose CREATE words are mistyped (CREATE TABL x (...)): the word as written
    /// and the word it looks like; such a statement is no table statement by the one test of
    /// where a table begins, so the count of a script's tables leaves it out.
    std::string mistyped;
    std::string suggestion;
    /// Whether the statement is a table statement by the one test (table_start.h); false for a
    /// mistyped one and for one whose CREATE words a stray character cut (CRE(ATE TABLE t).
    bool counted = true;
  };
  /// CREATE TABLE statements that are no tables of the script, counted: inside comments, or
  /// inside the body of a procedure or macro (tables it makes each time it runs).
  struct Hidden {
    int64_t count = 0;
    int32_t firstLine = 0;
    void Count(int32_t line) {
      if (count++ == 0) firstLine = line;
    }
  };
  /// A CREATE TABLE inside a statement that was passed over (a procedure's body, or a statement
  /// whose end was not found before it): its name as written and line, and the statement's kind
  /// and line.
  struct Inside {
    std::string table;
    int32_t line = 0;
    std::string statement;
    int32_t statementLine = 0;
  };
  /// Annotations that follow a table that is not recorded, up to the next CREATE TABLE; `table`
  /// names the statement as Unread does.
  struct Dropped {
    std::string table;
    int64_t count = 0;
    int32_t firstLine = 0;
  };

  /// Set by the caller: whether the guards that keep a broken statement from taking others
  /// with it are on: quotes taken as stray (Lexer::SetStrayOpeners), and a
  /// statement the grammar's rules read refused when it holds a ';' or a CREATE. A script the
  /// default reading takes whole is read without them, so that both readings give the same bytes.
  bool guards = true;
  /// How often a guard acted.
  int64_t guardsTaken = 0;

  Hidden inComments;
  Hidden inBodies;
  void CountInBody(int32_t line) { inBodies.Count(line); }

  std::vector<Skipped> skipped;  // in the order each kind was first met
  std::vector<Unread> unreadTables;
  std::vector<Inside> tablesInside;
  std::vector<Dropped> droppedAnnotations;
  /// Annotations that could not be read, with the token at which reading failed.
  std::vector<Unread> unreadAnnotations;

  /// Counts one skipped statement of `kind` that starts on `line`.
  void Skip(std::string_view kind, int32_t line) {
    for (Skipped& s : skipped) {
      if (s.kind == kind) {
        ++s.count;
        return;
      }
    }
    skipped.push_back({std::string(kind), 1, line});
  }
};

}  // namespace grammar
