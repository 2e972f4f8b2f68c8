/*
 * Keeps subviews in a circular list and passes drawing, state, data and events on to them. The
 * list is entered through last, whose next link leads to the front view, and insertView and
 * removeView keep the links right. An event is offered to subviews by phase or by mouse position,
 * and each offer passes one common filter. Selection and focus flags move together with current in
 * setCurrent. A modal run saves the group's state, loops on events until endState is set and
 * accepted, then restores what it saved. Nested lock and unlock calls end in one drawing of the
 * group.
 */
#include "framework/views/group.h"
#include <algorithm>

TGroup::TGroup(const TRect& bounds) : TView(bounds) {
    options |= ofSelectable | ofBuffered;
    clip = getExtent();
    // Subviews get their events through the group, so a bit missing from its mask would cut them
    // off as well.
    eventMask = 0xFFFF;
}

TGroup::~TGroup() = default;

namespace {
// Every view is hidden before any is destroyed, so that a view hiding itself may still touch
// its peers (a list viewer its scroll bars).
void hideEvery(TView* last) {
    TView* p = last;
    if (!p) return;
    do {
        p->hide();
        // The link is read after hide, so hiding a view must not take it out of the list.
        p = p->prev();
    } while (p != last);
}
} // namespace

void TGroup::shutDown() {
    hideEvery(last);
    // Back to front: removing the backmost view uncovers nothing that needs drawing.
    while (last) {
        // Removing first moves last on, which ends the loop, and leaves the view without an owner
        // when it is destroyed.
        TView* p = last;
        remove(p);
        destroy(p);
    }
    current = nullptr;
    TView::shutDown();
}

// ---- drawing ----------------------------------------------------------------------------

void TGroup::draw() {
    // The clip is narrowed for this pass only; the full extent is put back for a later redraw,
    // which uses clip as it finds it.
    clip = getClipRect();
    drawSubViews(first(), nullptr);
    clip = getExtent();
}

void TGroup::drawSubViews(TView* p, TView* bottom) {
    while (p && p != bottom) {
        TRect r = p->getBounds();
        r.intersect(clip);
        if (!r.isEmpty()) p->drawView();
        p = p->nextView();
    }
}

void TGroup::redraw() {
    drawSubViews(first(), nullptr);
}

void TGroup::lock() {
    ++lockFlag;
}

void TGroup::unlock() {
    // The first test keeps a surplus unlock from wrapping the counter to 255. After two locks, the
    // second unlock draws.
    if (lockFlag && --lockFlag == 0) drawView();
}

void TGroup::resetCursor() {
    if (current)
        current->resetCursor();
    else
        TView::resetCursor();
}

// ---- geometry and state -----------------------------------------------------------------

void TGroup::changeBounds(const TRect& bounds) {
    // A pure move gives a zero difference and leaves the subviews' bounds alone. Growing from 40
    // by 10 to 50 by 12 gives (10, 2), which every subview receives in followOwner.
    TPoint d = (bounds.b - bounds.a) - size;
    if (d == TPoint{}) {
        setBounds(bounds);
        drawView();
        return;
    }
    setBounds(bounds);
    // The clip has to match the new size before the subviews are drawn, or the added area would be
    // cut off.
    clip = getExtent();
    lock();
    forEach([](TView* p, void* delta) { p->followOwner(*static_cast<TPoint*>(delta)); }, &d);
    unlock();
}

void TGroup::setState(ushort aState, Boolean enable) {
    TView::setState(aState, enable);
    struct Change {
        ushort aState;
        Boolean enable;
    } change{aState, enable};
    if (aState & (sfActive | sfDragging)) {
        lock();
        forEach(
            [](TView* p, void* c) {
                auto* ch = static_cast<Change*>(c);
                p->setState(ch->aState, ch->enable);
            },
            &change);
        unlock();
    }
    // Focus goes to the current subview alone, so that it follows a single path down through
    // nested groups.
    if ((aState & sfFocused) && current) current->setState(sfFocused, enable);
    if (aState & sfExposed)
        forEach(
            [](TView* p, void* c) {
                if (p->state & sfVisible) p->setState(sfExposed, static_cast<Change*>(c)->enable);
            },
            &change);
}

// ---- data -------------------------------------------------------------------------------

ushort TGroup::dataSize() {
    ushort total = 0;
    forEach([](TView* p, void* t) { *static_cast<ushort*>(t) += p->dataSize(); }, &total);
    return total;
}

// Data records follow insertion order: from the backmost subview to the frontmost.
void TGroup::getData(void* rec) {
    // The buffer must hold dataSize() bytes. With views of 20 and 2 bytes, the first inserted
    // fills bytes 0 to 19 and the next 20 to 21; placing a view elsewhere with insertBefore
    // changes this layout.
    if (!last) return;
    size_t offset = 0;
    TView* v = last;
    do {
        v->getData(static_cast<char*>(rec) + offset);
        offset += v->dataSize();
        v = v->prev();
    } while (v != last);
}

void TGroup::setData(void* rec) {
    if (!last) return;
    size_t offset = 0;
    // The walk and the steps must stay the same as in getData, or a record saved by one would be
    // misread by the other.
    TView* v = last;
    do {
        v->setData(static_cast<char*>(rec) + offset);
        offset += v->dataSize();
        v = v->prev();
    } while (v != last);
}

void TGroup::awaken() {
    forEach([](TView* p, void*) { p->awaken(); }, nullptr);
}

ushort TGroup::getHelpCtx() {
    // The innermost current view with a context of its own wins; the group's own context is the
    // fallback.
    ushort h = current ? current->getHelpCtx() : ushort(hcNoContext);
    return h == hcNoContext ? TView::getHelpCtx() : h;
}

Boolean TGroup::valid(ushort command) {
    // Releasing the focus concerns the current view alone, and it is asked only if it has
    // ofValidate.
    if (command == cmReleasedFocus)
        return (current && (current->options & ofValidate)) ? current->valid(command) : True;
    // The search is for a view that refuses, so finding none means valid, also for an empty group.
    return firstThat([](TView* p, void* c) { return !p->valid(*static_cast<ushort*>(c)); },
                     &command) == nullptr;
}

// ---- events -----------------------------------------------------------------------------

namespace {
// forEach hands its callback a single pointer, so the group and the event travel together.
struct Dispatch {
    TGroup* group;
    TEvent* event;
};

void handleIn(TView* p, void* d) {
    auto* dispatch = static_cast<Dispatch*>(d);
    TEvent& event = *dispatch->event;
    // The view is null when nothing is current or no view lies under the mouse. Disabled views
    // miss keys and mouse events but still get broadcasts.
    if (!p || ((p->state & sfDisabled) && (event.what & (positionalEvents | focusedEvents))))
        return;
    // Hidden views take no part in pre- and post-processing: their shortcuts do nothing.
    switch (dispatch->group->phase) {
    case TView::phPreProcess:
        if (!(p->options & ofPreProcess) || !(p->state & sfVisible)) return;
        break;
    case TView::phPostProcess:
        if (!(p->options & ofPostProcess) || !(p->state & sfVisible)) return;
        break;
    default:
        break;
    }
    // A cleared event has no bits set, so once one view consumes it the views after it are passed
    // over.
    if (event.what & p->eventMask) p->handleEvent(event);
}
} // namespace

void TGroup::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    Dispatch d{this, &event};
    if (event.what & focusedEvents) {
        // Keys and commands make three rounds: views with ofPreProcess, the current view, then
        // views with ofPostProcess. The phase must be set before each round because handleIn
        // filters by it.
        phase = phPreProcess;
        forEach(handleIn, &d);
        phase = phFocused;
        handleIn(current, &d);
        phase = phPostProcess;
        forEach(handleIn, &d);
    } else {
        phase = phFocused;
        // A mouse event goes to the frontmost view that contains it and to no other; broadcasts go
        // to every subview.
        if (event.what & positionalEvents)
            handleIn(firstThat([](TView* p,
                                  void* e) { return p->containsMouse(*static_cast<TEvent*>(e)); },
                               &event),
                     &d);
        else
            forEach(handleIn, &d);
    }
}

void TGroup::eventError(TEvent& event) {
    if (owner) owner->eventError(event);
}

// ---- modal execution --------------------------------------------------------------------

ushort TGroup::execView(TView* p) {
    if (!p) return cmCancel;
    ushort saveOptions = p->options;
    TGroup* saveOwner = p->owner;
    TView* saveCurrent = current;
    TCommandSet saveCommands;
    getCommands(saveCommands);

    // Without ofSelectable, resetCurrent and findNext pass over the view while it runs.
    p->options &= ~ofSelectable;
    // The flag must be set before execute, since endModal uses it to find the group that should
    // stop.
    p->setState(sfModal, True);
    // With enterSelect the former current view keeps sfSelected; leaveSelect below relies on that
    // and does not set it again.
    setCurrent(p, enterSelect);
    if (!saveOwner) insert(p);
    ushort result = p->execute();
    // A view that had no owner on entry leaves with none and is not deleted, so it stays the
    // caller's.
    if (!saveOwner) remove(p);
    setCurrent(saveCurrent, leaveSelect);
    p->setState(sfModal, False);
    p->options = saveOptions;
    // Commands enabled or disabled during the modal run return to their earlier state.
    setCommands(saveCommands);
    return result;
}

ushort TGroup::execute() {
    do {
        // If valid refuses the end command, the outer loop comes back here and clears it, so the
        // view keeps running.
        endState = 0;
        do {
            TEvent e;
            getEvent(e);
            handleEvent(e);
            if (e.what != evNothing) eventError(e);
        } while (endState == 0);
    } while (!valid(endState));
    return endState;
}

void TGroup::endModal(ushort command) {
    // A group that is not modal passes the command on, so a nested group can end the dialog around
    // it.
    if (state & sfModal)
        endState = command;
    else
        TView::endModal(command);
}

// ---- subviews ---------------------------------------------------------------------------

void TGroup::insert(TView* p) {
    insertBefore(p, first());
}

void TGroup::insertBefore(TView* p, TView* target) {
    // A null view, one that already has an owner, or a target from another group is ignored
    // without notice.
    if (!p || p->owner || (target && target->owner != this)) return;
    // A view larger than the group is centred no further out than the group's top-left
    // corner, so that a dialog opened on a small screen keeps its title bar in reach.
    if (p->options & ofCenterX) p->origin.x = std::max(0, (size.x - p->size.x) / 2);
    if (p->options & ofCenterY) p->origin.y = std::max(0, (size.y - p->size.y) / 2);
    ushort saveState = p->state;
    // The view is linked while hidden, so show runs with its owner and neighbours in place. A view
    // that was hidden before stays hidden.
    p->hide();
    insertView(p, target);
    if (saveState & sfVisible) p->show();
    if (state & sfActive) p->setState(sfActive, True);
}

void TGroup::insertView(TView* p, TView* target) {
    p->owner = this;
    if (target) {
        // In front of the first view, the predecessor is last: the new view becomes last->next,
        // the front, and last itself does not change.
        TView* before = target->prev();
        p->next = before->next;
        before->next = p;
    } else {
        if (!last)
            p->next = p;
        else {
            p->next = last->next;
            last->next = p;
        }
        // Both cases without a target end here, so the first view put into an empty group is front
        // and back at once.
        last = p;
    }
}

void TGroup::remove(TView* p) {
    if (!p || p->owner != this) return;
    ushort saveState = p->state;
    p->hide();
    // A view that is current without being selectable (a modal one) is still current here.
    if (current == p) setCurrent(nullptr, normalSelect);
    removeView(p);
    p->owner = nullptr;
    p->next = nullptr;
    // With the owner gone, this brings back the visible flag, which insertBefore reads if the view
    // is inserted again.
    if (saveState & sfVisible) p->show();
}

void TGroup::removeView(TView* p) {
    if (!last) return;
    TView* s = last;
    while (s->next != p) {
        s = s->next;
        // One full circle without a match ends the search, which would otherwise never stop.
        if (s == last) return; // not a subview
    }
    s->next = p->next;
    // If the backmost view goes, its predecessor takes over; if it was the only one, the list is
    // empty.
    if (p == last) last = (p->next == p) ? nullptr : s;
}

TView* TGroup::first() {
    return last ? last->next : nullptr;
}

TView* TGroup::at(int index) {
    TView* temp = last;
    // Index 1 is the front view and 0 the backmost. Larger values wrap: with three views, 3 is the
    // backmost and 4 the front again.
    while (temp && index-- > 0)
        temp = temp->next;
    return temp;
}

int TGroup::indexOf(TView* p) {
    if (!last) return 0;
    int index = 0;
    TView* temp = last;
    do {
        ++index;
        temp = temp->next;
    } while (temp != p && temp != last);
    // The result fits at(): the backmost of three views gives 3. Zero means p is not in the group.
    return temp == p ? index : 0;
}

TView* TGroup::firstThat(Boolean (*func)(TView*, void*), void* args) {
    if (!last) return nullptr;
    TView* temp = last;
    do {
        // Advancing before the test starts at the front and leaves last until the end. The link is
        // read after func returns, so func must not remove the view.
        temp = temp->next;
        if (func(temp, args)) return temp;
    } while (temp != last);
    return nullptr;
}

TView* TGroup::firstMatch(ushort aState, ushort aOptions) {
    struct Match {
        ushort s, o;
    } m{aState, aOptions};
    return firstThat(
        [](TView* p, void* a) {
            auto* mm = static_cast<Match*>(a);
            // Every bit in both masks must be set; a zero mask places no demand.
            return Boolean((p->state & mm->s) == mm->s && (p->options & mm->o) == mm->o);
        },
        &m);
}

void TGroup::forEach(void (*func)(TView*, void*), void* args) {
    // The next view is taken before the call, so func may remove the view it is given.
    TView* term = last;
    if (!term) return;
    TView* next = term->next;
    TView* temp;
    do {
        temp = next;
        // Only the view being passed may be removed by func: taking out its successor would leave
        // next pointing at an unlinked view.
        next = temp->next;
        func(temp, args);
    } while (temp != term && last);
}

// ---- selection --------------------------------------------------------------------------

namespace {
bool selectable(const TView* p) {
    // Comparing both bits with sfVisible alone requires visible and not disabled in one test.
    return (p->state & (sfVisible | sfDisabled)) == sfVisible && (p->options & ofSelectable);
}

// The next selectable view after current, going along next (forwards) or back (backwards).
TView* findNext(TGroup* g, Boolean forwards) {
    TView* cur = g->current;
    if (!cur) return nullptr;
    TView* p = cur;
    do {
        p = forwards ? p->next : p->prev();
    } while (!selectable(p) && p != cur);
    // Back at the start means that no other view qualifies, which is reported as null.
    return p != cur ? p : nullptr;
}
} // namespace

void TGroup::selectNext(Boolean forwards) {
    if (TView* p = findNext(this, forwards)) p->select();
}

Boolean TGroup::focusNext(Boolean forwards) {
    TView* p = findNext(this, forwards);
    // With nowhere to go the call still succeeds; False means that the next view did not take the
    // focus.
    return p ? p->focus() : True;
}

void TGroup::resetCurrent() {
    setCurrent(firstMatch(sfVisible, ofSelectable), normalSelect);
}

void TGroup::setCurrent(TView* p, selectMode mode) {
    if (current == p) return;
    lock();
    // The old view loses the focus before the new one gets it, so the two never hold it together.
    // If the group is not focused, no focus flag changes.
    if (current && (state & sfFocused)) current->setState(sfFocused, False);
    if (mode != enterSelect && current) current->setState(sfSelected, False);
    if (mode != leaveSelect && p) p->setState(sfSelected, True);
    if (p && (state & sfFocused)) p->setState(sfFocused, True);
    current = p;
    unlock();
}
