#pragma once
// The detail nodes under a move or candidate node: evaluation, depth, how
// the move fared with depth, the assessment sentences, what was expected,
// and the expected line as nested nodes (each expected move's own nodes are
// pending until the node is opened).
#include "chess/move.h"
#include "review/result_tree.h"

void AddMoveDetails(TTreeNode& node, const TMove& move, QChar decimalSeparator);
