// The smallest ncurses program that draws one coloured screen, beside which the benchmark
// times the program's start: a blue screen with a framed yellow box and a line of text, shown
// until a key comes.
#include <curses.h>

int main() {
    initscr();
    raw();
    noecho();
    curs_set(0);
    start_color();
    init_pair(1, COLOR_WHITE, COLOR_BLUE);
    init_pair(2, COLOR_YELLOW, COLOR_CYAN);
    bkgd(COLOR_PAIR(1));
    WINDOW* box = newwin(8, 40, 8, 20);
    wbkgd(box, COLOR_PAIR(2));
    ::box(box, 0, 0);
    mvwaddstr(box, 3, 8, "One coloured screen");
    wnoutrefresh(stdscr);
    wnoutrefresh(box);
    doupdate();
    getch();
    delwin(box);
    endwin();
    return 0;
}
