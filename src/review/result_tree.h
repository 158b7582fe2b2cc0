#pragma once
// The result tree of an analysis: plain node texts with children. The window
// mirrors it, the command line prints it, navigation works on node paths.
#include <QString>
#include <QStringList>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

// What a node stands for, so that nothing has to recognise it by its text.
enum class TNodeKind : uint8_t {
    Game,          // the root
    Moves,         // the branch of the analysed half-moves
    PlayedMove,    // Ref: the half-move's index in the game
    Detail,        // a line of text about the move above it
    Alternatives,  // the branch of the engine's candidates of a half-move
    Alternative,   // Ref: the candidate's slot in the deepest row
    Expectation,   // the next move of the line the engine expected
    Statistics,    // the statistics branch and its sub-branches
    Player,        // Ref: 0 White, 1 Black
    Figure,        // one figure of a player's statistics
};

struct TTreeNode {
    TTreeNode() = default;
    TTreeNode(const TTreeNode&) = delete;
    TTreeNode& operator=(const TTreeNode&) = delete;
    // Frees the subtree with a loop: a line of thousands of expected moves nests as deep.
    ~TTreeNode();

    QString Text;
    QString Tip;  // what a view shows on hovering, beside the text; empty: the text alone
    QString Note;  // what a view shows after the text (an alternative's evaluation); no text output writes it
    TNodeKind Kind = TNodeKind::Detail;
    int Ref = -1;  // see TNodeKind
    TTreeNode* Parent = nullptr;
    std::vector<std::unique_ptr<TTreeNode>> Children;
    // Children not built yet: a review holds thousands of expected lines, each
    // as deep as it is long, and a user opens few. Given a node, it adds the
    // children there (see ExpandNode).
    std::function<void(TTreeNode& into)> Pending;

    TTreeNode* Add(const QString& text, TNodeKind kind = TNodeKind::Detail, int ref = -1);
    // The nearest node of that kind among this node and its ancestors, or nullptr.
    const TTreeNode* Nearest(TNodeKind kind) const;
    int Level() const;  // the root is level 0
    int Index() const;  // index among its siblings; 0 for the root
};

// Child indices from the root: {} is the root, {0, 3} the fourth child of its first child.
using TNodePath = std::vector<int>;

class TResultTree {
public:
    TResultTree() { Reset(); }
    // Replaces the whole tree by the single root "Партия".
    void Reset();
    TTreeNode& Root() { return *root_; }
    const TTreeNode& Root() const { return *root_; }
    // The node at a path, or nullptr when the tree has no such node.
    const TTreeNode* NodeAt(const TNodePath& path) const;
    // The same, building the children of pending nodes on the way.
    TTreeNode* ReachNode(const TNodePath& path);
    // Changes with every Reset, so a mirror knows to start afresh.
    int Generation() const { return generation_; }

private:
    std::unique_ptr<TTreeNode> root_;
    int generation_ = 0;
};

TNodePath PathOf(const TTreeNode& node);

// A copy of a tree that one thread reads while another adds to the original:
// a window shows the copy while its run grows the review.
struct TTreeCopy {
    TResultTree Tree;
    int SourceGeneration = -1;  // of the original, when last caught up
};

// Brings the copy up to `source`: after a Reset of the source it starts
// afresh (a new generation of the copy), else it takes the children the
// source has gained since. A node never changes once added, so nothing else
// is compared; the children of a pending node, built in either tree, stay.
void CatchUp(TTreeCopy& copy, const TResultTree& source);

// The branch of the analysed half-moves, or nullptr before a run made it.
const TTreeNode* MovesBranch(const TResultTree& tree);
// The node of analysed half-move k (0-based), or nullptr.
const TTreeNode* PlayedMoveNode(const TResultTree& tree, int k);

// Builds the children of a pending node; nothing for any other node.
void ExpandNode(TTreeNode& node);

// Visits every node in order (a node before its children), with its level;
// a loop, whatever the depth of the tree. The children of pending nodes are
// built for the visit and freed after it, so the tree itself stays as small.
// Nodes below `maxLevel` are neither built nor visited.
void ForEachNode(const TTreeNode& root, const std::function<void(const TTreeNode&, int level)>& visit,
                 int maxLevel = std::numeric_limits<int>::max());

// The deepest level a report of the tree shows: an engine's line of
// thousands of moves nests as deep as it is long, and no reader follows it
// that far. Below it a report says the branch goes on.
constexpr int kMaxReportTreeLevel = 200;

// The tree as text lines, two blanks of indent per level, down to
// kMaxReportTreeLevel; a branch that goes deeper ends in a line "…".
QStringList TreeLines(const TResultTree& tree);
