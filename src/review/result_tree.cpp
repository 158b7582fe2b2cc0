#include "review/result_tree.h"

#include <algorithm>

TTreeNode* TTreeNode::Add(const QString& text, TNodeKind kind, int ref)
{
    auto node = std::make_unique<TTreeNode>();
    node->Text = text;
    node->Kind = kind;
    node->Ref = ref;
    node->Parent = this;
    Children.push_back(std::move(node));
    return Children.back().get();
}

const TTreeNode* TTreeNode::Nearest(TNodeKind kind) const
{
    const TTreeNode* n = this;
    while (n != nullptr && n->Kind != kind)
        n = n->Parent;
    return n;
}

int TTreeNode::Level() const
{
    int level = 0;
    for (const TTreeNode* n = Parent; n != nullptr; n = n->Parent)
        ++level;
    return level;
}

int TTreeNode::Index() const
{
    if (Parent == nullptr)
        return 0;
    const auto& siblings = Parent->Children;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    return int(it - siblings.begin());
}

void TResultTree::Reset()
{
    root_ = std::make_unique<TTreeNode>();
    root_->Text = QStringLiteral("Партия");
    root_->Kind = TNodeKind::Game;
    ++generation_;
}

const TTreeNode* TResultTree::NodeAt(const TNodePath& path) const
{
    const TTreeNode* node = root_.get();
    for (int index : path) {
        if (index < 0 || std::size_t(index) >= node->Children.size())
            return nullptr;
        node = node->Children[std::size_t(index)].get();
    }
    return node;
}

TNodePath PathOf(const TTreeNode& node)
{
    TNodePath path;
    for (const TTreeNode* n = &node; n->Parent != nullptr; n = n->Parent)
        path.insert(path.begin(), n->Index());
    return path;
}

namespace {

void AppendLines(const TTreeNode& node, int level, QStringList& lines)
{
    lines << QString(qsizetype(level) * 2, QLatin1Char(' ')) + node.Text;
    for (const auto& child : node.Children)
        AppendLines(*child, level + 1, lines);
}

}  // namespace

QStringList TreeLines(const TResultTree& tree)
{
    QStringList lines;
    AppendLines(tree.Root(), 0, lines);
    return lines;
}
