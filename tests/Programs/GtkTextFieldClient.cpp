// The GTK 3 counterpart of TextFieldClient: a window with a focused text view,
// driven by the same line protocol on standard input (see TextFieldClient.cpp),
// so that the platform tests meet a toolkit with habits of its own. Offsets in
// "select" count UTF-16 units, as there; "clipboard" lists the raw X targets
// the clipboard's owner offers (less the selection protocol's own), each with
// its bytes, and "own" offers each format as an X target of that name.
// "refuse-insertions" (answered "refusing") makes the field drop every text
// inserted from then on while its toolkit still reports success, as a field
// with a filter of its own does. "copy-late MS" (answered "copying-late") makes
// Ctrl+C copy the selection only MS milliseconds later, claiming the clipboard
// with the time of that moment, as a browser does that copies from another
// process on a busy desktop.

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

// Runs one window whose field is read and changed by commands arriving on standard input.
// readInput gathers bytes in pending and cuts them at line ends, words splits a line, and handle
// carries it out and answers through reply. Commands, timers and clipboard requests all run on the
// GTK main loop's thread, so the shared state needs no lock. main keeps the one Client on its
// stack and hands its address to the callbacks, so it has to outlive gtk_main.
struct Client {
    GtkWidget* window = nullptr;
    GtkWidget* view = nullptr;
    // Set only under --password, and view then stays null, so commands that touch the view must
    // check this first.
    GtkWidget* password = nullptr;
    std::string pending;
    // Type name and bytes of each format given by "own". The clipboard callback reads them through
    // a pointer, so they must stay unchanged while this program holds the clipboard.
    std::vector<std::pair<std::string, std::string>> owned;
    guint copyDelay = 0;
};

void reply(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    // Output to a pipe is buffered in blocks, so without the flush an answer would stay here while
    // its reader waits.
    std::fflush(stdout);
}

std::string toBase64(const std::string& bytes)
{
    gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string result(encoded);
    g_free(encoded);
    return result;
}

std::string fromBase64(const std::string& text)
{
    gsize length = 0;
    guchar* decoded = g_base64_decode(text.c_str(), &length);
    // The length is passed because decoded bytes may contain zeros, at which a plain C string
    // would end.
    std::string result(reinterpret_cast<const char*>(decoded), length);
    g_free(decoded);
    return result;
}

// Splits at every single space and keeps empty words, so even an empty line gives one word and
// handle may call front() unchecked.
std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> result;
    size_t start = 0;
    // The comparison includes the size so that "text " still yields its empty last word: the space
    // is at 4, start becomes 5, and 5 equals the size.
    while (start <= line.size()) {
        const size_t end = line.find(' ', start);
        result.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return result;
}

// The character offset of a UTF-16 offset into the UTF-8 text.
int characterOffset(const std::string& text, int utf16Offset)
{
    int units = 0;
    int characters = 0;
    // For "a", a character above U+FFFF and "b", offset 3 counts 1, then 3 units and gives 2
    // characters. An offset inside a surrogate pair lands after that character, and one past the
    // end stops at the end.
    for (const char* at = text.c_str(); *at && units < utf16Offset; at = g_utf8_next_char(at)) {
        units += g_utf8_get_char(at) > 0xFFFF ? 2 : 1;
        ++characters;
    }
    return characters;
}

std::string fieldText(Client& client)
{
    if (client.password)
        return gtk_entry_get_text(GTK_ENTRY(client.password));
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(client.view));
    GtkTextIter start;
    GtkTextIter end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, TRUE);
    std::string result(text);
    g_free(text);
    return result;
}

void select(Client& client, const std::string& text, int anchor, int cursor)
{
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(client.view));
    gtk_text_buffer_set_text(buffer, text.c_str(), static_cast<int>(text.size()));
    GtkTextIter anchorAt;
    GtkTextIter cursorAt;
    // Iterators are taken only after the text is set, since changing the buffer invalidates
    // earlier ones.
    gtk_text_buffer_get_iter_at_offset(buffer, &anchorAt, characterOffset(text, anchor));
    gtk_text_buffer_get_iter_at_offset(buffer, &cursorAt, characterOffset(text, cursor));
    // GTK takes the insertion point first and the selection bound second, hence the cursor before
    // the anchor.
    gtk_text_buffer_select_range(buffer, &cursorAt, &anchorAt);
}

bool isProtocolTarget(const std::string& name)
{
    for (const char* target : {"TARGETS", "MULTIPLE", "TIMESTAMP", "SAVE_TARGETS", "DELETE", "INSERT_SELECTION",
                               "INSERT_PROPERTY"}) {
        if (name == target)
            return true;
    }
    return false;
}

std::string describeClipboard()
{
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    GdkAtom* targets = nullptr;
    gint count = 0;
    std::vector<std::string> entries;
    // Waiting runs the main loop, so a timer such as copySelectionNow may fire meanwhile.
    // readInput is not entered again, as GLib does not dispatch a source from within its own
    // callback.
    if (gtk_clipboard_wait_for_targets(clipboard, &targets, &count)) {
        for (gint index = 0; index < count; ++index) {
            gchar* name = gdk_atom_name(targets[index]);
            const std::string target(name);
            g_free(name);
            // Skipped before the contents are requested, because asking for a target such as
            // DELETE makes the owner act rather than hand over data.
            if (isProtocolTarget(target))
                continue;
            // Stays empty when the owner fails to deliver, so the target is still listed, with
            // nothing after its separator.
            std::string bytes;
            if (GtkSelectionData* data = gtk_clipboard_wait_for_contents(clipboard, targets[index])) {
                const gint length = gtk_selection_data_get_length(data);
                // A failed transfer has length -1, which would become a huge size in the cast.
                if (length > 0)
                    bytes.assign(reinterpret_cast<const char*>(gtk_selection_data_get_data(data)),
                                 static_cast<size_t>(length));
                gtk_selection_data_free(data);
            }
            entries.push_back(toBase64(target) + '=' + toBase64(bytes));
        }
        g_free(targets);
    }
    std::sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
        return fromBase64(a.substr(0, a.find('='))) < fromBase64(b.substr(0, b.find('=')));
    });
    // Without an owner or any targets the answer is this word alone.
    std::string line = "clipboard";
    for (const std::string& entry : entries)
        line += ' ' + entry;
    return line;
}

void giveOwnedData(GtkClipboard*, GtkSelectionData* selection, guint index, gpointer data)
{
    const auto* owned = static_cast<std::vector<std::pair<std::string, std::string>>*>(data);
    // The index is the number ownClipboard put in the target's entry, which is its position in
    // owned.
    const std::string& bytes = owned->at(index).second;
    gtk_selection_data_set(selection, gtk_selection_data_get_target(selection), 8,
                           reinterpret_cast<const guchar*>(bytes.data()), static_cast<gint>(bytes.size()));
}

void ownClipboard(Client& client, const std::vector<std::string>& pairs)
{
    client.owned.clear();
    for (const std::string& pair : pairs) {
        const size_t equals = pair.find('=');
        client.owned.emplace_back(fromBase64(pair.substr(0, equals)), fromBase64(pair.substr(equals + 1)));
    }
    std::vector<GtkTargetEntry> entries;
    // A second loop, because the entries point into the strings of owned: growing that vector
    // while collecting pointers could move the strings and leave the pointers dangling.
    for (size_t index = 0; index < client.owned.size(); ++index)
        entries.push_back({const_cast<gchar*>(client.owned[index].first.c_str()), 0, static_cast<guint>(index)});
    // No clear callback is given, since the data belongs to the Client and nothing is to be freed
    // when another program takes the clipboard.
    gtk_clipboard_set_with_data(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), entries.data(),
                                static_cast<guint>(entries.size()), giveOwnedData, nullptr, &client.owned);
}

void dropInsertion(GtkTextBuffer* buffer, GtkTextIter*, gchar*, gint, gpointer)
{
    // This handler runs before the buffer's default one, which does the actual insertion. Stopping
    // the emission leaves the buffer as it was, and the inserting caller sees no error.
    g_signal_stop_emission_by_name(buffer, "insert-text");
}

gboolean copySelectionNow(gpointer data)
{
    auto& client = *static_cast<Client*>(data);
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(client.view));
    GtkTextIter start;
    GtkTextIter end;
    // The selection is read when the timer fires, not when the key was pressed. With nothing
    // selected the clipboard keeps its owner.
    if (gtk_text_buffer_get_selection_bounds(buffer, &start, &end)) {
        gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, TRUE);
        gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), text, -1);
        g_free(text);
    }
    return G_SOURCE_REMOVE;
}

void copyLate(GtkTextView* view, gpointer data)
{
    // Keeps the view's own copy from claiming the clipboard at once.
    g_signal_stop_emission_by_name(view, "copy-clipboard");
    g_timeout_add(static_cast<Client*>(data)->copyDelay, copySelectionNow, data);
}

void handle(Client& client, const std::vector<std::string>& line)
{
    const std::string& command = line.front();
    if (command == "text") {
        reply("text " + toBase64(fieldText(client)));
    } else if (command == "clipboard") {
        reply(describeClipboard());
    } else if (command == "own") {
        ownClipboard(client, {line.begin() + 1, line.end()});
        reply("owned");
    } else if (command == "clear-clipboard") {
        gtk_clipboard_clear(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
        reply("cleared");
    } else if (command == "select" && line.size() == 2 && !client.password) {
        const std::string text = fromBase64(line[1]);
        // A character takes at most two UTF-16 units, so twice the character count always reaches
        // the end: for "abc" the cursor offset is 6, and characterOffset stops at 3.
        select(client, text, 0, static_cast<int>(g_utf8_strlen(text.c_str(), -1)) * 2);
        reply("selected");
    } else if (command == "select" && line.size() == 4 && !client.password) {
        select(client, fromBase64(line[1]), std::stoi(line[2]), std::stoi(line[3]));
        reply("selected");
    } else if (command == "refuse-insertions" && !client.password) {
        // Setting text also goes through this signal, so a later "select" empties the field and
        // its new text is dropped too.
        g_signal_connect(gtk_text_view_get_buffer(GTK_TEXT_VIEW(client.view)), "insert-text",
                         G_CALLBACK(dropInsertion), nullptr);
        reply("refusing");
    } else if (command == "copy-late" && line.size() == 2 && !client.password) {
        if (client.copyDelay == 0)
            g_signal_connect(client.view, "copy-clipboard", G_CALLBACK(copyLate), &client);
        // copyLate reads the delay at each copy, so a repeated command takes effect without a new
        // connection.
        client.copyDelay = static_cast<guint>(std::stoul(line[1]));
        reply("copying-late");
    } else if (command == "hang" && line.size() == 2) {
        // Answered before the sleep, which blocks the main loop: until it ends, neither commands
        // nor clipboard requests are served.
        reply("hanging");
        g_usleep(static_cast<gulong>(std::stoul(line[1])) * 1000);
    } else {
        // Also reached by known commands with the wrong number of words or not meant for the
        // password field, so "select" there gets "unknown select".
        reply("unknown " + command);
    }
}

gboolean readInput(GIOChannel*, GIOCondition, gpointer data)
{
    auto& client = *static_cast<Client*>(data);
    char buffer[4096];
    // One read for each wake-up, since a second could block the main loop when no more input is
    // waiting.
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // The end of input ends the program, and an unfinished last line is dropped.
    if (count <= 0) {
        gtk_main_quit();
        return FALSE;
    }
    // A read may end in mid-line or hold several lines; the unfinished rest waits here for the
    // next one.
    client.pending.append(buffer, static_cast<size_t>(count));
    size_t end;
    while ((end = client.pending.find('\n')) != std::string::npos) {
        const std::string line = client.pending.substr(0, end);
        client.pending.erase(0, end + 1);
        handle(client, words(line));
    }
    return TRUE;
}

gboolean reportReadiness(gpointer data)
{
    auto& client = *static_cast<Client*>(data);
    GtkWidget* field = client.password ? client.password : client.view;
    // Returning TRUE keeps the timer going, because the window manager may grant activation and
    // focus only some time after the window is shown.
    if (!gtk_window_is_active(GTK_WINDOW(client.window)) || !gtk_widget_has_focus(field))
        return TRUE;
    reply("ready " + std::to_string(getpid()));
    return FALSE;
}

} // namespace

int main(int argc, char** argv)
{
    gtk_init(&argc, &argv);
    // Set before the window is created, as GTK takes the name in its WM_CLASS from the program
    // name.
    g_set_prgname("OrvalinGtkTextField");
    Client client;
    client.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(client.window), "Orvalin GTK test field");
    gtk_window_set_default_size(GTK_WINDOW(client.window), 400, 200);
    g_signal_connect(client.window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    if (argc > 1 && std::strcmp(argv[1], "--password") == 0) {
        client.password = gtk_entry_new();
        gtk_entry_set_visibility(GTK_ENTRY(client.password), FALSE);
        gtk_container_add(GTK_CONTAINER(client.window), client.password);
    } else {
        client.view = gtk_text_view_new();
        gtk_container_add(GTK_CONTAINER(client.window), client.view);
    }
    gtk_widget_show_all(client.window);
    gtk_widget_grab_focus(client.password ? client.password : client.view);

    GIOChannel* input = g_io_channel_unix_new(STDIN_FILENO);
    // The hang-up condition wakes readInput when the other end closes the pipe, so that it reads
    // the end of input and quits.
    g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP), readInput, &client);
    g_timeout_add(10, reportReadiness, &client);
    gtk_main();
    g_io_channel_unref(input);
    return 0;
}
