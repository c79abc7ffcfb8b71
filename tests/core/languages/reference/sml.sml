(* Priority queues as leftist heaps (* a nested comment *) in SML '97 *)
signature HEAP =
sig
  type 'a heap
  eqtype key
  exception Empty
  val empty : 'a heap
  val insert : ''a * ''a heap -> ''a heap
end

structure Heap :> HEAP =
struct
  type key = int
  datatype 'a heap = E | T of int * 'a * 'a heap * 'a heap
  type 'a heap' = 'a heap
  exception Empty

  val empty = E

  fun rank E = 0
    | rank (T (r, _, _, _)) = r

  fun makeT (x, a, b) =
      if rank a >= rank b then T (rank b + 1, x, a, b)
      else T (rank a + 1, x, b, a)

  fun insert (x, h) = let val n = T (1, x, E, E) in n end
    handle Overflow => raise Empty
end

functor Make (X : sig type t end) = struct open X end

local
  val neg = ~42
  val small = 1.5E~3
  val big = 6.02e23
  val hex = 0x1F
  val word = 0w255
  val wordhex = 0wx1F
  val neghex = ~0xff
  val minus = 3 - ~2
  val sym = x !~1
in
  val total = neg + hex
end

infix 6 +++
infixr 5 @@
nonfix +++
fun a +++ b = a + b andalso true orelse false

val c = #"a"
val nl = #"\n"
val quote = #"\""
val field = #name {name = "x", age = 1}
val s = "tab\t quote\" backslash\\ decimal\065 unicode\u0041 (* not a comment *)"
val gap = "first part \
          \second part"
val open' = "unterminated
val r = case x of SOME y => y | NONE => (print "none"; 0)
val _ = while false do () ; abstype t = A with val a = A end
sharing type a = b withtype u = int where type v = int
include SIG op rec
(* unterminated comment (* nested *)
   still open at the end
