// The table builder's part of the lenient account: the tables it leaves out for a problem of
// their own and the annotations it drops after them, with the state that decides both. The
// parse run merges it with the reading's LenientReport (reportLenient).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lib/ombrix/ombrix.h"

namespace metadata {

class LenientTables {
 public:
  /// A table left out for a problem of its own.
  struct LeftOut {
    std::string statement;  // "CREATE TABLE db.t", the names as written
    int64_t line = 0;
    std::string problem;  // the problem on one line, without positions in the code
  };
  /// Annotations dropped because the table they follow was left out.
  struct DroppedAnnotations {
    std::string statement;
    int64_t count = 0;
    int64_t firstLine = 0;
  };

  /// A CREATE TABLE statement begins on `line`: no problem yet, and annotations apply again.
  void BeginTable(int64_t line) {
    tableProblem_ = {};
    createLine_ = line;
    droppingAnnotations_ = false;
  }
  /// Keeps the first problem of the statement being read as the reason to leave it out.
  void KeepProblem(ombrix::Error e) {
    if (!tableProblem_) tableProblem_ = std::move(e);
  }
  /// Whether a problem leaves out the statement being read.
  bool LeavesOut() const { return static_cast<bool>(tableProblem_); }
  /// Leaves it out, recorded as `statement`: the annotations after it are dropped up to the
  /// next CREATE TABLE.
  void LeaveOut(std::string statement);
  /// An annotation begins on `line`: true when it is dropped (counted, not applied), until
  /// EndAnnotation.
  bool BeginAnnotation(int64_t line);
  void EndAnnotation() { inDroppedAnnotation_ = false; }
  bool InDroppedAnnotation() const { return inDroppedAnnotation_; }

  const std::vector<LeftOut>& leftOut() const { return leftOut_; }
  const std::vector<DroppedAnnotations>& droppedAnnotations() const { return dropped_; }

 private:
  /// The first problem of the CREATE TABLE statement being read, and its line.
  ombrix::Error tableProblem_;
  int64_t createLine_ = 0;
  /// Set from a table left out until the next CREATE TABLE; the annotation being passed over.
  bool droppingAnnotations_ = false;
  bool inDroppedAnnotation_ = false;
  std::vector<LeftOut> leftOut_;
  std::vector<DroppedAnnotations> dropped_;
};

}  // namespace metadata
