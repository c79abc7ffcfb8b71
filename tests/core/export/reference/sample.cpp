// Zählt Wörter: "Grüße" kostet 5 € – oder α? 😀
#include <stdio.h>
#define MAX(a, b) ((a) > (b) ? (a) : (b))

/* A comment that
   goes over two lines */
static const char* kSpecials = "\\ { } $ & # ^ _ % ~ < > 'q' `x`";

int main(int argc, char** argv)
{
	int total = 0x1F + 42;	// tab before and inside
    for (int i = 1; i < argc && i <= MAX(argc, 10); ++i) {
        total += argv[i][0] - '0'; // a -- b << c >> d ,, e
    }
    printf("%d\n", total);
    return 0;
}
